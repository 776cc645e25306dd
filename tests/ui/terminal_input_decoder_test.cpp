// The terminal input decoder: byte sequences of xterm-compatible terminals to the toolkit's key
// codes and mouse events, whole and one byte at a time, with a fake clock for Esc against Alt.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "ui_terminal/input_decoder.h"

namespace vantrel::ui::terminal {
namespace {

// Empties the decoder's queue, so a second call on the same decoder returns only what came after
// the first. Order is kept, which lets a case check a mouse event between two keys.
std::vector<KeyCode> keysOf(InputDecoder& d) {
    std::vector<KeyCode> keys;
    while (auto e = d.next()) {
        if (e->what == EventKind::Key)
            keys.push_back(e->key.code);
        else
            keys.push_back(0xFFFF);  // anything else shows up as a wrong key
    }
    return keys;
}

// Turns codes into text such as "1E61 011B " so that a failed comparison prints readable keys.
// Four digits, the space and the terminator take six of the eight bytes.
std::string hexKeys(const std::vector<KeyCode>& keys) {
    std::string s;
    for (KeyCode k : keys) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "%04X ", k);
        s += buf;
    }
    return s;
}

// One input and the keys it must give. For ordinary keys the code holds the scan code in the high
// byte and the character in the low byte: 0x1E61 is scan code 1E with 'a' (61). Letters decoded
// from UTF-8 have a zero high byte, and an empty list means the input gives no event.
struct Case {
    const char* name;
    std::string bytes;
    std::vector<KeyCode> keys;
};

const std::vector<Case>& cases() {
    static const std::vector<Case> table = {
        // Printable ASCII with US scan codes.
        {"letter", "a", {0x1E61}},
        {"capital", "X", {0x2D58}},
        {"digit", "1", {0x0231}},
        {"zero", "0", {0x0B30}},
        {"space", " ", {0x3920}},
        {"punctuation", ",./", {0x332C, 0x342E, 0x352F}},
        {"text", "Ok", {0x184F, 0x256B}},
        // Control keys.
        {"enter CR", "\r", {key::Enter}},
        {"enter LF", "\n", {key::Enter}},
        {"tab", "\t", {key::Tab}},
        {"shift tab", "\x1b[Z", {key::ShiftTab}},
        {"backspace DEL", "\x7f", {key::Back}},
        {"backspace BS", "\x08", {key::Back}},
        {"ctrl A", "\x01", {0x1E01}},
        {"ctrl C is a key", "\x03", {0x2E03}},
        {"ctrl Y", "\x19", {0x1519}},
        // Function keys, both forms, with modifiers.
        {"F1 SS3", "\x1bOP", {key::F1}},
        {"F2 SS3", "\x1bOQ", {key::F2}},
        {"F3 SS3", "\x1bOR", {key::F3}},
        {"F4 SS3", "\x1bOS", {key::F4}},
        {"F1 CSI", "\x1b[11~", {key::F1}},
        {"F1 CSI letter", "\x1b[P", {key::F1}},
        {"F1 Linux console", "\x1b[[A", {key::F1}},
        {"F5 Linux console", "\x1b[[E", {key::F5}},
        {"F5", "\x1b[15~", {key::F5}},
        {"F6", "\x1b[17~", {key::F6}},
        {"F8", "\x1b[19~", {key::F8}},
        {"F10", "\x1b[21~", {key::F10}},
        {"F11", "\x1b[23~", {key::F11}},
        {"F12", "\x1b[24~", {key::F12}},
        {"alt F3 letter form", "\x1b[1;3R", {key::AltF3}},
        {"alt F3 tilde form", "\x1b[13;3~", {key::AltF3}},
        {"alt F3 old SS3 form", "\x1bO3R", {key::AltF3}},
        {"meta F3", "\x1b[1;9R", {key::AltF3}},
        {"shift F1", "\x1b[1;2P", {key::ShiftF1}},
        {"ctrl F1", "\x1b[1;5P", {key::CtrlF1}},
        {"ctrl F5", "\x1b[15;5~", {0x6200}},
        {"shift F10", "\x1b[21;2~", {0x5D00}},
        {"alt F10", "\x1b[21;3~", {0x7100}},
        {"ctrl alt F3 is alt F3", "\x1b[1;7R", {key::AltF3}},
        {"alt F12", "\x1b[24;3~", {key::AltF12}},
        {"shift F11", "\x1b[23;2~", {key::ShiftF11}},
        // Alt with letters and digits as an Esc prefix and in CSI forms.
        {"alt x", "\x1bx", {key::AltX}},
        {"alt shift X", "\x1bX", {key::AltX}},  // settled by the timeout (SOS introducer)
        {"alt a",
         "\x1b"
         "a",
         {key::AltA}},
        {"alt o", "\x1bo", {key::AltO}},
        {"alt shift O", "\x1bO", {key::AltO}},
        {"alt shift P", "\x1bP", {key::AltP}},
        {"alt 1",
         "\x1b"
         "1",
         {key::Alt1}},
        {"alt 4",
         "\x1b"
         "4",
         {key::Alt4}},
        {"alt 0",
         "\x1b"
         "0",
         {key::Alt0}},
        {"alt minus", "\x1b-", {0x8200}},
        {"alt x modifyOtherKeys", "\x1b[27;3;120~", {key::AltX}},
        {"alt x CSI u", "\x1b[120;3u", {key::AltX}},
        {"ctrl c CSI u", "\x1b[99;5u", {0x2E03}},
        {"alt backspace", "\x1b\x7f", {0x0E00}},
        // Cursor keys in all common forms.
        {"up", "\x1b[A", {key::Up}},
        {"down", "\x1b[B", {key::Down}},
        {"right", "\x1b[C", {key::Right}},
        {"left", "\x1b[D", {key::Left}},
        {"up SS3", "\x1bOA", {key::Up}},
        {"left SS3", "\x1bOD", {key::Left}},
        {"ctrl left", "\x1b[1;5D", {key::CtrlLeft}},
        {"ctrl right", "\x1b[1;5C", {key::CtrlRight}},
        {"alt up", "\x1b[1;3A", {0x9800}},
        {"shift down is down", "\x1b[1;2B", {key::Down}},
        {"home CSI H", "\x1b[H", {key::Home}},
        {"home CSI 1~", "\x1b[1~", {key::Home}},
        {"home CSI 7~", "\x1b[7~", {key::Home}},
        {"home SS3", "\x1bOH", {key::Home}},
        {"end CSI F", "\x1b[F", {key::End}},
        {"end CSI 4~", "\x1b[4~", {key::End}},
        {"end CSI 8~", "\x1b[8~", {key::End}},
        {"end SS3", "\x1bOF", {key::End}},
        {"ctrl home", "\x1b[1;5H", {key::CtrlHome}},
        {"ctrl end", "\x1b[4;5~", {key::CtrlEnd}},
        {"insert", "\x1b[2~", {key::Ins}},
        {"delete", "\x1b[3~", {key::Del}},
        {"page up", "\x1b[5~", {key::PgUp}},
        {"page down", "\x1b[6~", {key::PgDn}},
        {"ctrl page up", "\x1b[5;5~", {key::CtrlPgUp}},
        {"ctrl page down", "\x1b[6;5~", {key::CtrlPgDn}},
        {"keypad enter", "\x1bOM", {key::Enter}},
        {"keypad digit", "\x1bOr", {0x0332}},
        // Code page 437 letters typed as UTF-8; others are dropped.
        {"e acute", "\xc3\xa9", {0x0082}},
        {"u umlaut", "\xc3\xbc", {0x0081}},
        {"capital A umlaut", "\xc3\x84", {0x008E}},
        {"sharp s", "\xc3\x9f", {0x00E1}},
        {"pound", "\xc2\xa3", {0x009C}},
        {"n tilde between letters", "a\xc3\xb1z", {0x1E61, 0x00A4, 0x2C7A}},
        {"euro has no CP437 form", "\xe2\x82\xac", {}},
        {"emoji dropped", "\xf0\x9f\x98\x80q", {0x1071}},
        {"stray continuation byte", "\x80q", {0x1071}},
        {"overlong form", "\xc1\x81q", {0x1071}},
        {"cut-off character", "\xc3q", {0x1071}},
        // Unknown sequences and terminal replies are swallowed whole.
        {"device attributes reply", "\x1b[?62;4;22cq", {0x1071}},
        {"cursor position report", "\x1b[12;40Rq", {0x1071}},
        {"focus in", "\x1b[Iq", {0x1071}},
        {"bracketed paste marks", "\x1b[200~ab\x1b[201~", {0x1E61, 0x3062}},
        {"unknown tilde key", "\x1b[99~q", {0x1071}},
        {"unknown final", "\x1b[5;5yq", {0x1071}},
        {"OSC reply with BEL", "\x1b]11;rgb:0000/0000/0000\x07q", {0x1071}},
        {"APC reply with ST", "\x1b_Gi=31;OK\x1b\\q", {0x1071}},
        {"mode report reply", "\x1b[?69;1$yq", {0x1071}},
        {"DCS reply", "\x1bP1$r0m\x1b\\q", {0x1071}},
        {"keypad five", "\x1b[Eq", {0x1071}},
        // Several keys in one read.
        {"keys in a row",
         "ab\x1b[Ac\x1bOP\r",
         {0x1E61, 0x3062, key::Up, 0x2E63, key::F1, key::Enter}},
        {"two escapes", "\x1b\x1b", {key::Esc, key::Esc}},
        {"three escapes", "\x1b\x1b\x1b", {key::Esc, key::Esc, key::Esc}},
        {"escape then alt x", "\x1b\x1bx", {key::Esc, key::AltX}},
        {"escape then enter", "\x1b\x1b\r", {key::Esc, key::Enter}},
        // Esc typed ahead of a key that sends a sequence (typed fast, pasted, a slow link):
        // the Esc key, then that key.
        {"escape then up", "\x1b\x1b[A", {key::Esc, key::Up}},
        {"escape then F3, SS3", "\x1b\x1bOR", {key::Esc, key::F3}},
        {"escape then F3, CSI", "\x1b\x1b[13~", {key::Esc, key::F3}},
        {"escape then F6", "\x1b\x1b[17~", {key::Esc, key::F6}},
        {"escape then F10", "\x1b\x1b[21~", {key::Esc, 0x4400}},
        {"escape then delete", "\x1b\x1b[3~", {key::Esc, key::Del}},
        {"escape then an alt key", "\x1b\x1b[1;3R", {key::Esc, key::AltF3}},
        {"escape then alt [", "\x1b\x1b[", {key::Esc, 0x1A00}},
        {"escape then alt shift O", "\x1b\x1bO", {key::Esc, key::AltO}},
        {"escape then shift tab", "\x1b\x1b[Z", {key::Esc, key::ShiftTab}},
        {"escape then mouse", "\x1b\x1b[<0;1;1Mq", {key::Esc, 0xFFFF, 0x1071}},
        // The old mouse form (no mode 1006) is taken whole: its bytes never become keys.
        {"old mouse press and release", "\x1b[M !!\x1b[M#!!q", {0xFFFF, 0xFFFF, 0x1071}},
    };
    return table;
}

TEST(TerminalInputDecoder, SequencesFedWhole) {
    for (const Case& c : cases()) {
        // A new decoder for every case, so a held button or half a sequence can't leak into the
        // next one.
        InputDecoder d;
        d.feed(c.bytes, 1000);
        // Some inputs are complete keys and also the start of longer ones: Esc O alone is Alt+O,
        // but Esc O P is F1. Only passing time settles them, so the clock moves on a full second
        // before the keys are read.
        d.tick(2000);
        EXPECT_EQ(hexKeys(keysOf(d)), hexKeys(c.keys)) << c.name;
    }
}

// Must give the same keys as the whole feed: the decoder has to keep its state between bytes,
// including inside a UTF-8 character or a mouse report.
TEST(TerminalInputDecoder, SequencesFedOneByteAtATime) {
    for (const Case& c : cases()) {
        InputDecoder d;
        std::int64_t t = 1000;
        for (char b : c.bytes) {
            // A plain char may be signed, which would make 0xC3 negative; the cast hands over the
            // byte value itself.
            d.feed(static_cast<std::uint8_t>(b), t);
            t += 5;  // well inside the Esc timeout
            // Ticking between the bytes checks that a tick before the deadline doesn't cut a
            // sequence short.
            d.tick(t);
        }
        d.tick(t + 1000);
        EXPECT_EQ(hexKeys(keysOf(d)), hexKeys(c.keys)) << c.name;
    }
}

// The fixed times here hold only while the Esc timeout is more than 10 ms (nothing at 110) and at
// most 25 ms (delivered at 125). Changing the constant beyond that range means changing these
// numbers too.
TEST(TerminalInputDecoder, LoneEscIsDeliveredOnceItsTimeIsUp) {
    InputDecoder d;
    d.feed(0x1B, 100);
    // The deadline is an absolute time on the caller's clock, not a remaining wait.
    EXPECT_EQ(d.deadline(), 100 + InputDecoder::kEscTimeoutMs);
    d.tick(110);
    EXPECT_FALSE(d.hasEvent());
    d.tick(125);
    EXPECT_EQ(hexKeys(keysOf(d)), hexKeys({key::Esc}));
    // With nothing left pending there is no time to wait for, and -1 says so.
    EXPECT_EQ(d.deadline(), -1);
}

TEST(TerminalInputDecoder, EscThenKeyIsAltOnlyWithinTheTimeout) {
    {
        InputDecoder d;
        d.feed(0x1B, 100);
        // 15 ms after the Esc, so the two bytes join into one Alt key, and no tick is needed to
        // get it out.
        d.feed('x', 115);
        EXPECT_EQ(hexKeys(keysOf(d)), hexKeys({key::AltX}));
    }
    {
        InputDecoder d;  // the key came late: Esc, then the key alone
        d.feed(0x1B, 100);
        // No tick ran between the two bytes, so feed itself has to compare times: at 140 the Esc
        // is overdue and must come out before the x is decoded.
        d.feed('x', 140);
        EXPECT_EQ(hexKeys(keysOf(d)), hexKeys({key::Esc, 0x2D78}));
    }
    {
        InputDecoder d;  // Esc, then an arrow much later
        d.feed(0x1B, 100);
        // This tick already delivers the first Esc, so the Esc that opens the arrow's sequence at
        // 500 starts fresh and isn't taken for a second key press.
        d.tick(130);
        d.feed("\x1b[A", 500);
        EXPECT_EQ(hexKeys(keysOf(d)), hexKeys({key::Esc, key::Up}));
    }
}

// The last byte comes 50 ms after the Esc, longer than the Esc timeout, yet the key is still
// Alt+F3. The short timeout therefore must not be measured from the Esc to the end of the
// sequence, only the pauses between reads count here: 20, 15 and 15 ms.
TEST(TerminalInputDecoder, SequenceSplitAcrossReadsInsideTheTimeout) {
    InputDecoder d;
    d.feed("\x1b", 100);
    d.feed("[1;", 120);
    d.feed("3", 135);
    d.feed("R", 150);
    EXPECT_EQ(hexKeys(keysOf(d)), hexKeys({key::AltF3}));
}

// Once parameters have arrived, a sequence that stops is discarded without typing its characters
// or an Esc. That differs from a bare Esc [, which the table expects to become Alt+[ when time
// runs out.
TEST(TerminalInputDecoder, UnfinishedSequenceIsDroppedAfterALongPause) {
    InputDecoder d;
    d.feed("\x1b[1;", 100);
    d.tick(100 + InputDecoder::kSequenceTimeoutMs);
    EXPECT_FALSE(d.hasEvent());
    // If the half sequence were still open, this q would be taken as its final byte and vanish;
    // getting the plain key shows the decoder has started over.
    d.feed("q", 600);
    EXPECT_EQ(hexKeys(keysOf(d)), hexKeys({0x1071}));
}

// Takes the next event and checks that it was the only one queued. The checks are EXPECT because
// ASSERT can't be used in a function that returns a value, and value_or gives a blank event
// instead of reading an empty optional.
Event only(InputDecoder& d) {
    auto e = d.next();
    EXPECT_TRUE(e.has_value());
    EXPECT_FALSE(d.hasEvent());
    return e.value_or(Event{});
}

TEST(TerminalInputDecoder, MousePressReleaseAndDrag) {
    InputDecoder d;
    // The SGR mouse form is button;column;row, with M for a press and m for a release. Its
    // positions count from 1 and the toolkit's from 0, so 10;5 becomes (9, 4).
    d.feed("\x1b[<0;10;5M", 0);
    Event down = only(d);
    EXPECT_EQ(down.what, EventKind::MouseDown);
    EXPECT_EQ(down.mouse.where, (Point{9, 4}));
    EXPECT_EQ(down.mouse.buttons, button::Left);
    EXPECT_FALSE(down.mouse.doubleClick);

    // Adding 32 to the button number marks motion, so 32 is a move with button 0, the left one,
    // held down.
    d.feed("\x1b[<32;12;6M", 10);
    Event drag = only(d);
    EXPECT_EQ(drag.what, EventKind::MouseMove);
    EXPECT_EQ(drag.mouse.where, (Point{11, 5}));
    EXPECT_EQ(drag.mouse.buttons, button::Left);

    d.feed("\x1b[<0;12;6m", 20);
    Event up = only(d);
    EXPECT_EQ(up.what, EventKind::MouseUp);
    EXPECT_EQ(up.mouse.where, (Point{11, 5}));
    // The buttons field holds what is still down after the event, not which button was let go, so
    // releasing the only one gives 0.
    EXPECT_EQ(up.mouse.buttons, 0);

    // Button number 2 is the right button, and 1;1 is the top left cell.
    d.feed("\x1b[<2;1;1M", 30);
    Event right = only(d);
    EXPECT_EQ(right.what, EventKind::MouseDown);
    EXPECT_EQ(right.mouse.buttons, button::Right);
    EXPECT_EQ(right.mouse.where, (Point{0, 0}));
}

// The 64 bit marks the wheel and the low bits give its direction: 64 is up and becomes -1, 65 is
// down and becomes +1.
TEST(TerminalInputDecoder, MouseWheel) {
    InputDecoder d;
    d.feed("\x1b[<64;3;4M", 0);
    Event up = only(d);
    EXPECT_EQ(up.what, EventKind::MouseWheel);
    EXPECT_EQ(up.mouse.wheel, -1);
    EXPECT_EQ(up.mouse.where, (Point{2, 3}));
    d.feed("\x1b[<65;3;4M", 0);
    EXPECT_EQ(only(d).mouse.wheel, 1);
    d.feed("\x1b[<66;3;4M", 0);  // sideways wheel: nothing
    EXPECT_FALSE(d.hasEvent());
}

// The time is the one passed to feed with the bytes, not the time at which the event is fetched.
TEST(TerminalInputDecoder, MouseEventsCarryTheTimeTheirBytesCame) {
    InputDecoder d;
    d.feed("\x1b[<0;5;5M", 1234);
    EXPECT_EQ(only(d).mouse.timeMs, 1234);
    d.feed("\x1b[<0;5;5m", 1300);
    EXPECT_EQ(only(d).mouse.timeMs, 1300);
}

// The second Esc proves that the first was a key of its own, so that one is delivered at once
// while the second starts a new wait with its own deadline.
TEST(TerminalInputDecoder, EscPressedTwiceIsOneEscAtOnceAndOneWhenTheTimeIsUp) {
    InputDecoder d;
    d.feed(0x1B, 100);
    d.tick(110);
    d.feed(0x1B, 115);  // the second Esc could still be the start of a key's sequence
    EXPECT_EQ(hexKeys(keysOf(d)), hexKeys({key::Esc}));
    EXPECT_EQ(d.deadline(), 115 + InputDecoder::kEscTimeoutMs);
    d.tick(115 + InputDecoder::kEscTimeoutMs);
    EXPECT_EQ(hexKeys(keysOf(d)), hexKeys({key::Esc}));
    EXPECT_EQ(d.deadline(), -1);

    InputDecoder late;  // Esc alone, then Esc and F6 sent together much later
    late.feed(0x1B, 100);
    // Delivers the first Esc on its own, long before the pair arrives. The burst at 500 then adds
    // one Esc and F6, which makes three keys in total.
    late.tick(200);
    late.feed("\x1b\x1b[17~", 500);
    EXPECT_EQ(hexKeys(keysOf(late)), hexKeys({key::Esc, key::Esc, key::F6}));
}

// Modifier keys add 4 for Shift, 8 for Meta and 16 for Ctrl to the button number. They have to be
// masked out, or 16 would not be seen as button 0, the left one.
TEST(TerminalInputDecoder, MouseReportsWithModifierKeysKeepTheirButton) {
    InputDecoder d;
    d.feed("\x1b[<16;4;2M", 0);  // Ctrl held
    Event down = only(d);
    EXPECT_EQ(down.what, EventKind::MouseDown);
    EXPECT_EQ(down.mouse.buttons, button::Left);
    EXPECT_EQ(down.mouse.where, (Point{3, 1}));
    // 38 is 32 + 4 + 2: motion, Shift and the right button. The left button pressed before has not
    // been released, so both are expected as held.
    d.feed("\x1b[<38;5;2M", 10);  // Shift held, dragging with the right button
    Event drag = only(d);
    EXPECT_EQ(drag.what, EventKind::MouseMove);
    EXPECT_EQ(drag.mouse.buttons, button::Left | button::Right);
    // 4 with a final m is Shift plus the release of button 0. Only the left button is let go, and
    // the right one stays held.
    d.feed("\x1b[<4;5;2m", 20);  // Shift held, left released
    Event up = only(d);
    EXPECT_EQ(up.what, EventKind::MouseUp);
    EXPECT_EQ(up.mouse.buttons, button::Right);
    // 81 is 64 + 16 + 1: wheel, Ctrl and the down direction.
    d.feed("\x1b[<81;5;2M", 30);  // Ctrl + wheel down
    EXPECT_EQ(only(d).mouse.wheel, 1);
}

// In this form exactly three bytes follow Esc [ M, each being its value plus 32. The space is 0,
// the left button; '+' is 43, column 11, so x is 10; '&' is 38, row 6, so y is 5. Feeding them
// apart checks that the decoder waits for the third byte.
TEST(TerminalInputDecoder, OldMouseFormPressAndRelease) {
    InputDecoder d;
    d.feed("\x1b[M", 0);
    d.feed(" ", 1);
    d.feed("+", 2);  // column 11
    d.feed("&", 3);  // row 6
    Event down = only(d);
    EXPECT_EQ(down.what, EventKind::MouseDown);
    EXPECT_EQ(down.mouse.where, (Point{10, 5}));
    EXPECT_EQ(down.mouse.buttons, button::Left);
    // '#' is 35, so the value is 3, which means a release without saying of which button; the
    // decoder must then count every button as up.
    d.feed("\x1b[M#+&", 50);
    Event up = only(d);
    EXPECT_EQ(up.what, EventKind::MouseUp);
    EXPECT_EQ(up.mouse.buttons, 0);
    d.feed("\x1b[M +&", 100);
    EXPECT_EQ(only(d).mouse.timeMs, 100);
}

TEST(TerminalInputDecoder, ResetForgetsHeldButtonsAndHalfSequences) {
    InputDecoder d;
    d.feed("\x1b[<0;5;5M", 0);
    // Takes the press off the queue, so that keysOf below sees only what follows the reset. The
    // left button is still recorded as held at this point.
    d.next();
    d.feed("\x1b[1", 10);
    d.reset();
    // Without the reset this q would end the open Esc [ 1 sequence and give no key.
    d.feed("q", 20);
    EXPECT_EQ(hexKeys(keysOf(d)), hexKeys({0x1071}));
    // 35 is 32 + 3: motion, and 3 for no button. An empty buttons field shows that the earlier
    // press was forgotten too.
    d.feed("\x1b[<35;6;5M", 30);  // motion with no button held
    Event move = only(d);
    EXPECT_EQ(move.what, EventKind::MouseMove);
    EXPECT_EQ(move.mouse.buttons, 0);
}

}  // namespace
}  // namespace vantrel::ui::terminal
