// A minimal model of an xterm-like screen for the renderer tests: it interprets the bytes the
// renderer sends (cursor moves absolute and relative, CR, LF, backspace, clear, erase characters,
// REP, SGR colours, cursor mode, UTF-8 text, the scroll region with index and reverse index, left
// and right margins) so a test can check what a real terminal would show.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::test {

class ScreenModel {
  public:
    struct Cell {
        char32_t cp = U' ';
        int fg = -1;  // SGR colour as sent: 30..37, 90..97, or 0x1RRGGBB for 24-bit; -1 default
        int bg = -1;  // 40..47, 100..107, 0x1RRGGBB, -1 default
    };

    ScreenModel(int width, int height)
        : w_(width), h_(height), cells_(static_cast<std::size_t>(width * height)) {}

    const Cell& at(int x, int y) const { return cells_[static_cast<std::size_t>(y * w_ + x)]; }
    int cursorX() const { return x_; }
    int cursorY() const { return y_; }
    bool cursorVisible() const { return visible_; }
    int cursorStyle() const { return style_; }
    // Bytes that the model did not understand (a renderer fault shows up here).
    const std::string& unknown() const { return unknown_; }
    // How many times rows were scrolled.
    int scrolls() const { return scrolls_; }

    void apply(std::string_view bytes) {
        std::size_t i = 0;
        while (i < bytes.size()) {
            unsigned char c = static_cast<unsigned char>(bytes[i]);
            if (c < 0x20 && c != 0x1B) last_ = 0;  // controls end what REP could repeat
            if (c == 0x1B) {
                i = escape(bytes, i + 1);
            } else if (c == '\r') {
                x_ = 0;
                ++i;
            } else if (c == '\n') {
                if (y_ == bottom_)
                    scroll(top_, bottom_, 1);
                else if (y_ < h_ - 1)
                    ++y_;
                ++i;
            } else if (c == '\b') {
                if (x_ > 0) --x_;
                ++i;
            } else if (c < 0x20) {
                unknown_.push_back(static_cast<char>(c));
                ++i;
            } else {
                i = text(bytes, i);
            }
        }
    }

  private:
    std::size_t text(std::string_view b, std::size_t i) {
        unsigned char c = static_cast<unsigned char>(b[i]);
        char32_t cp = c;
        int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        if (extra) cp = c & (0x3F >> extra);
        for (int k = 1; k <= extra && i + k < b.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(b[i + k]) & 0x3F);
        put(cp);
        last_ = cp;
        return i + 1 + extra;
    }

    void put(char32_t cp) {
        if (x_ >= 0 && x_ < w_ && y_ >= 0 && y_ < h_) {
            Cell& cell = cells_[static_cast<std::size_t>(y_ * w_ + x_)];
            cell.cp = cp;
            cell.fg = fg_;
            cell.bg = bg_;
        }
        if (x_ < w_ - 1) ++x_;  // no automatic wrap: the last column is overwritten
    }

    // Rows top..bottom moved up by `n` (down when negative), between the left and right
    // margins; the rows opened are blank in the current background, as xterm makes them.
    void scroll(int top, int bottom, int n) {
        ++scrolls_;
        for (int k = 0; k < (n > 0 ? n : -n); ++k) {
            if (n > 0) {
                for (int y = top; y < bottom; ++y)
                    for (int x = left_; x <= right_; ++x) cell(x, y) = cell(x, y + 1);
            } else {
                for (int y = bottom; y > top; --y)
                    for (int x = left_; x <= right_; ++x) cell(x, y) = cell(x, y - 1);
            }
            for (int x = left_; x <= right_; ++x)
                cell(x, n > 0 ? bottom : top) = Cell{U' ', -1, bg_};
        }
    }
    Cell& cell(int x, int y) { return cells_[static_cast<std::size_t>(y * w_ + x)]; }

    std::size_t escape(std::string_view b, std::size_t i) {
        // REP repeats the character written just before it, nothing after anything else.
        const char32_t repeatable = last_;
        last_ = 0;
        if (i < b.size() && b[i] == 'M') {  // reverse index
            if (y_ == top_)
                scroll(top_, bottom_, -1);
            else if (y_ > 0)
                --y_;
            return i + 1;
        }
        if (i >= b.size() || b[i] != '[') {
            unknown_ += "ESC";
            return i;
        }
        ++i;
        std::string params;
        while (i < b.size() && static_cast<unsigned char>(b[i]) >= 0x30 &&
               static_cast<unsigned char>(b[i]) <= 0x3F)
            params.push_back(b[i++]);
        std::string inter;
        while (i < b.size() && b[i] == ' ') inter.push_back(b[i++]);
        if (i >= b.size()) return i;
        char final = b[i++];
        std::vector<int> p;
        bool priv = !params.empty() && params[0] == '?';
        std::string digits = priv ? params.substr(1) : params;
        int v = 0;
        bool any = false;
        for (char ch : digits) {
            if (ch == ';') {
                p.push_back(any ? v : 0);
                v = 0;
                any = false;
            } else {
                v = v * 10 + (ch - '0');
                any = true;
            }
        }
        if (!digits.empty()) p.push_back(any ? v : 0);
        auto arg = [&](std::size_t k, int d) { return k < p.size() && p[k] ? p[k] : d; };
        if (priv && (final == 'h' || final == 'l')) {
            if (arg(0, 0) == 25) visible_ = final == 'h';
            if (arg(0, 0) == 69) {
                leftRight_ = final == 'h';
                left_ = 0;
                right_ = w_ - 1;
            }
        } else if (final == 's' && leftRight_) {
            left_ = arg(0, 1) - 1;
            right_ = arg(1, w_) - 1;
            x_ = y_ = 0;
        } else if (inter == " " && final == 'q') {
            style_ = arg(0, 0);
        } else if (final == 'H') {
            y_ = arg(0, 1) - 1;
            x_ = arg(1, 1) - 1;
        } else if (final >= 'A' && final <= 'D' && inter.empty()) {
            // Relative moves stop at the screen's edges (the scroll region is the whole screen
            // whenever the renderer moves this way).
            const int n = arg(0, 1);
            if (final == 'A') y_ = std::max(0, y_ - n);
            if (final == 'B') y_ = std::min(h_ - 1, y_ + n);
            if (final == 'C') x_ = std::min(w_ - 1, x_ + n);
            if (final == 'D') x_ = std::max(0, x_ - n);
        } else if (final == 'b' && p.size() <= 1 && !priv) {
            if (repeatable == 0) unknown_ += "REP after no character";
            for (int k = 0; k < arg(0, 1) && repeatable != 0; ++k) put(repeatable);
        } else if (final == 'X') {  // erase characters, in the current colours
            for (int k = 0; k < arg(0, 1) && x_ + k < w_; ++k)
                cell(x_ + k, y_) = Cell{U' ', fg_, bg_};
        } else if (final == 'r') {
            top_ = arg(0, 1) - 1;
            bottom_ = arg(1, h_) - 1;
            x_ = y_ = 0;
        } else if (final == 'J' && arg(0, 0) == 2) {
            for (auto& c : cells_) c = Cell{U' ', fg_, bg_};
        } else if (final == 'm') {
            sgr(p.empty() ? std::vector<int>{0} : p);
        } else {
            unknown_ += "CSI" + params + inter + final;
        }
        return i;
    }

    void sgr(const std::vector<int>& p) {
        for (std::size_t k = 0; k < p.size(); ++k) {
            int n = p[k];
            if (n == 0) {
                fg_ = bg_ = -1;
            } else if ((n >= 30 && n <= 37) || (n >= 90 && n <= 97)) {
                fg_ = n;
            } else if ((n >= 40 && n <= 47) || (n >= 100 && n <= 107)) {
                bg_ = n;
            } else if ((n == 38 || n == 48) && k + 4 < p.size() && p[k + 1] == 2) {
                // Bit 24 keeps 24-bit colours apart from the small SGR codes and from -1, so even
                // black is stored as 0x1000000. 255, 128, 0 becomes 0x1FF8000.
                int rgb = 0x1000000 | (p[k + 2] << 16) | (p[k + 3] << 8) | p[k + 4];
                (n == 38 ? fg_ : bg_) = rgb;
                // Skips the mode and the three colour parts, which would otherwise be read as SGR
                // codes of their own.
                k += 4;
            } else {
                unknown_ += "SGR" + std::to_string(n);
            }
        }
    }

    int w_, h_;
    std::vector<Cell> cells_;
    int x_ = 0, y_ = 0;
    int fg_ = -1, bg_ = -1;
    bool visible_ = true;
    int style_ = 0;
    int top_ = 0, bottom_ = h_ - 1;  // the scroll region
    bool leftRight_ = false;         // DECLRMM: left and right margins may be set
    int left_ = 0, right_ = w_ - 1;
    int scrolls_ = 0;
    char32_t last_ = 0;  // the character just written, 0 after anything else
    std::string unknown_;
};

}  // namespace vantrel::test
