// Small views for toolkit tests: they record what reaches them and draw their name.
#pragma once

#include <string>
#include <vector>

#include "ui/application.h"
#include "ui/dialog.h"
#include "ui/key_names.h"
#include "ui/view.h"
#include "ui_headless/headless_backend.h"

namespace vantrel::ui::test {

using Log = std::vector<std::string>;

// Records every key (as "name:key") and command ("name:#n"); consumes them when told to.
class Probe : public View {
  public:
    // The log is not owned and must outlive the probe; with a null log nothing is recorded, but
    // consume still works.
    Probe(const Rect& r, std::string name, Log* log, Flags<Option> options = Option::Selectable,
          bool consume = false)
        : View(r), name_(std::move(name)), log_(log), consume_(consume) {
        setOptions(options);
    }
    // The base class goes first and the type is tested afterwards, so an event that it has already
    // cleared is not logged.
    void handleEvent(Event& e) override {
        View::handleEvent(e);
        if (e.what == EventKind::Key) {
            if (log_) log_->push_back(name_ + ":" + keyName(e.key.code));
            if (consume_) e.clear();
        } else if (e.what == EventKind::Command && e.message.command >= 100 &&
                   e.message.command < 1000) {
            // Only commands 100 to 999 get here; those outside that range are neither logged nor
            // consumed, even when consume_ is set.
            if (log_) log_->push_back(name_ + ":#" + std::to_string(e.message.command));
            if (consume_) e.clear();
        } else if (e.what == EventKind::MouseDown) {
            if (log_) log_->push_back(name_ + ":click");
            if (consume_) e.clear();
        }
    }
    void draw() override {
        DrawBuffer b(width());
        b.moveChar(0, ' ', getColor(1), width());
        // The focus shows in the colour of the name alone, since the fill before it uses colour 1
        // in either state.
        b.moveStr(0, name_, getColor(state(State::Focused) ? 2 : 1));
        writeLine(0, 0, width(), height(), b);
    }
    const std::string& name() const { return name_; }

  private:
    std::string name_;
    Log* log_;
    bool consume_;
};

// Stands in for a default button: answers the Enter broadcast with its command.
class DefaultTaker : public View {
  public:
    DefaultTaker(const Rect& r, std::uint16_t command) : View(r), command_(command) {}
    // The broadcast is cleared before the command is posted, so the command travels as a separate
    // event and not as a changed form of this one.
    void handleEvent(Event& e) override {
        View::handleEvent(e);
        if (e.what == EventKind::Broadcast && e.message.command == cm::Default) {
            e.clear();
            putEvent(Event::command(command_));
        }
    }

  private:
    std::uint16_t command_;
};

// A control with a 16-bit word of data, low byte first.
class WordControl : public View {
  public:
    WordControl(const Rect& r, std::uint16_t v) : View(r), value(v) {
        setOption(Option::Selectable);
    }
    std::size_t dataSize() const override { return 2; }
    // The record needs room for dataSize() bytes, here two. The value 0x1234 is stored as 0x34,
    // 0x12, and setData() joins them in the same order.
    void getData(std::span<std::uint8_t> rec) const override {
        rec[0] = static_cast<std::uint8_t>(value & 0xFF);
        rec[1] = static_cast<std::uint8_t>(value >> 8);
    }
    void setData(std::span<const std::uint8_t> rec) override {
        value = static_cast<std::uint16_t>(rec[0] | (rec[1] << 8));
    }
    std::uint16_t value;
};

// A control with a length byte and up to `max` characters of text.
class TextControl : public View {
  public:
    TextControl(const Rect& r, std::size_t max, std::string t)
        : View(r), max_(max), text(std::move(t)) {
        setOption(Option::Selectable);
    }
    // One byte more than the text limit, for the length in front: a max of 4 makes a 5-byte
    // record.
    std::size_t dataSize() const override { return max_ + 1; }
    void getData(std::span<std::uint8_t> rec) const override {
        // Zeroing first gives the bytes after the text a fixed value, so equal texts give equal
        // records. With a max of 4, "ab" becomes 2, 'a', 'b', 0, 0.
        std::fill(rec.begin(), rec.end(), 0);
        // The text has to fit the record, and its length must not exceed 255, the most one byte
        // can hold.
        rec[0] = static_cast<std::uint8_t>(text.size());
        for (std::size_t i = 0; i < text.size(); ++i)
            rec[i + 1] = static_cast<std::uint8_t>(text[i]);
    }
    void setData(std::span<const std::uint8_t> rec) override {
        text.clear();
        // Reading stops at the stored length or at the end of the record, whichever comes first: a
        // length of 9 in a 5-byte record yields 4 characters.
        for (std::size_t i = 0; i < rec[0] && i + 1 < rec.size(); ++i)
            text += static_cast<char>(rec[i + 1]);
    }

  private:
    std::size_t max_;

  public:
    std::string text;
};

}  // namespace vantrel::ui::test
