// A one-line text input: at most maxLen characters, scrolling sideways when the text is
// wider than the field, the whole text selected when it takes the focus.
#pragma once

#include <cstdint>
#include <string>

#include "ui/view.h"

namespace vantrel::ui {

class InputLine : public View {
  public:
    // The longest text a data record can carry (its length is one byte).
    static constexpr int MaxLimit = 255;

    // maxLen is cut to 0..MaxLimit.
    InputLine(const Rect& bounds, int maxLen);

    const std::string& text() const { return text_; }
    // Replaces the text (cut to maxLen). It is shown wholly selected as soon as the line has
    // the focus, so the first key typed replaces it.
    void setText(std::string text);
    int maxLen() const { return maxLen_; }

    // Editing state, in characters of the text.
    int cursorPos() const { return curPos_; }
    int firstPos() const { return firstPos_; }  // first character shown
    int selStart() const { return selStart_; }
    int selEnd() const { return selEnd_; }
    bool hasSelection() const { return selStart_ < selEnd_; }
    // Selects the whole text (cursor at its end) or nothing (cursor at the start).
    void selectAll(bool enable);
    // Insert mode (the default; underline cursor) or overwrite mode (block cursor).
    bool insertMode() const { return insert_; }
    void setInsertMode(bool on);

    // Data record: one length byte, then maxLen characters (unused ones zero).
    std::size_t dataSize() const override { return static_cast<std::size_t>(maxLen_) + 1; }
    void getData(std::span<std::uint8_t> rec) const override;
    void setData(std::span<const std::uint8_t> rec) override;

    void draw() override;
    Palette getPalette() const override;
    void handleEvent(Event& e) override;
    void setState(State s, bool on) override;

  protected:
    // Whether a typed character may go into the text; the plain line takes every character.
    virtual bool acceptChar(std::uint8_t ch) const;

  private:
    int visibleChars() const { return width() > 2 ? width() - 2 : 0; }
    // Keeps the cursor inside the shown part.
    void adjustFirst();
    void deleteSelection();
    // Types one character; false when the line is full.
    bool typeChar(std::uint8_t ch);
    bool handleKey(KeyCode k);
    void handleMouse(Event& e);
    // The text position under a column of the view.
    int positionAt(int column) const;

    std::string text_;
    int maxLen_ = 0;
    int curPos_ = 0;
    int firstPos_ = 0;
    int selStart_ = 0;
    int selEnd_ = 0;
    bool insert_ = true;
};

}  // namespace vantrel::ui
