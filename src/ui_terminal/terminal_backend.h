// The real terminal behind the toolkit: cells out as xterm-compatible sequences, keys and the
// mouse in, through the controlling terminal.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "platform/tty.h"
#include "ui/backend.h"
#include "ui_terminal/frame_layout.h"
#include "ui_terminal/input_decoder.h"
#include "ui_terminal/renderer.h"
#include "ui_terminal/terminal_answers.h"

namespace vantrel::ui::terminal {

// False when VANTREL_MOUSE is "off" (or "0", "no"): the mouse is then left to the terminal.
bool mouseWantedByEnvironment();

class TerminalBackend : public Backend {
  public:
    // `mouse` false: mouse reporting stays off, so the terminal's own selection and paste work.
    explicit TerminalBackend(bool mouse = true);
    ~TerminalBackend() override;
    TerminalBackend(const TerminalBackend&) = delete;
    TerminalBackend& operator=(const TerminalBackend&) = delete;

    // Takes the terminal: raw mode, alternate screen, mouse reporting, no automatic wrap; every
    // mode's undo goes onto the terminal's exit stack. False when there is no terminal.
    bool start();
    // Gives the terminal back as it was (the destructor does this too).
    void stop();
    // `tap` is shown every piece of input as read, before it is decoded: answers to questions
    // put to the terminal (which the decoder passes over) are picked out of it there.
    void setInputTap(std::function<void(std::string_view)> tap) { tap_ = std::move(tap); }

    // The terminal's size (the program puts a SizeGuard above it for terminals too small for
    // the desktop).
    int columns() const override;
    int rows() const override;
    bool showsOnTerminal() const override { return true; }

    void present(const ScreenBuffer& screen, const CursorState& cursor) override;
    void invalidate() override;

    // Keys, mouse and a broadcast of cm::ScreenResized when the terminal changes size.
    // Ctrl+Z suspends the program (terminal given back, process stopped) and repaints on resume.
    std::optional<Event> nextEvent(int timeoutMs) override;
    bool waitForInput(int timeoutMs) override;

    // The terminal as the user had it (main screen, cursor, cooked mode), and back again with
    // everything repainted.
    void suspend() override;
    void resume() override;

    void beep(int hz, int ms) override;

  private:
    bool fill(int timeoutMs);
    void takeModes();
    void sendModes();
    void takeDecoded();
    void handleSignals();
    void updateSize();
    void draw();
    void stopForCtrlZ();
    // Looks in what was read for the terminal's answers about margins and repeats.
    void noteAnswers(std::string_view bytes);

    platform::Tty& tty_;
    Renderer renderer_;
    InputDecoder decoder_;
    std::deque<Event> queue_;
    ScreenBuffer last_;
    CursorState lastCursor_;
    bool haveLast_ = false;
    int termColumns_ = kMinColumns;
    int termRows_ = kMinRows;
    bool mouse_ = true;
    bool started_ = false;
    bool suspended_ = false;
    bool gone_ = false;  // the terminal hung up
    std::function<void(std::string_view)> tap_;
    TerminalAnswers answers_;
    int emptyReads_ = 0;  // reads that found nothing although poll said there was input
};

}  // namespace vantrel::ui::terminal
