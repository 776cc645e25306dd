// The terminal input decoder under whatever a terminal (or line noise) may send: seeded random
// byte streams and well-formed sessions cut at every place, on a fake clock. It must never
// fault, never keep a deadline that has passed, never let a cut-off sequence swallow what comes
// after a pause, and the decoded events must be safe for the whole toolkit.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "ui/application.h"
#include "ui/dialog.h"
#include "ui/input_line.h"
#include "ui_headless/headless_backend.h"
#include "ui_terminal/input_decoder.h"

namespace vantrel::ui::terminal {
namespace {

// Bytes that open, continue or end sequences, mixed with any byte at all.
std::string randomStream(std::mt19937& gen, std::size_t length) {
    static const std::string kSignificant =
        "\x1b\x1b\x1b[[[OOO;;;:<?>MmMm~~uZPQRS]_^X\\\x07\x07"
        "0123456789ABCDEFHpqxjo\r\n\t\x7f\x08\x00\xc2\xc3\xe2\xf0\xf4\x80\xbf\xff\xfe"
        "\x20\x21\x23\x7e";
    std::uniform_int_distribution<int> pick(0, 9);
    std::uniform_int_distribution<std::size_t> significant(0, kSignificant.size() - 1);
    std::uniform_int_distribution<int> any(0, 255);
    std::string s;
    for (std::size_t i = 0; i < length; ++i) {
        s.push_back(pick(gen) < 7 ? kSignificant[significant(gen)] : static_cast<char>(any(gen)));
    }
    return s;
}

// What an event says, in a form that compares and prints.
struct Seen {
    EventKind what;
    KeyCode code;
    int x, y, wheel;
    bool doubleClick;
    bool operator==(const Seen&) const = default;
};

std::vector<Seen> drain(InputDecoder& d) {
    std::vector<Seen> out;
    while (auto e = d.next()) {
        Seen s{e->what, 0, 0, 0, 0, false};
        if (e->what == EventKind::Key) s.code = e->key.code;
        if (e->isMouse()) {
            s.x = e->mouse.where.x;
            s.y = e->mouse.where.y;
            s.wheel = e->mouse.wheel;
            s.doubleClick = e->mouse.doubleClick;
        }
        out.push_back(s);
    }
    return out;
}

std::string printable(const std::string& bytes) {
    std::string out;
    for (unsigned char c : bytes) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "%02X ", c);
        out += buf;
    }
    return out;
}

// Feeds the bytes one at a time, `stepMs` apart, and checks after each that the decoder's
// deadline lies ahead (a deadline already passed would make the terminal's wait spin).
std::vector<Seen> feedPaced(InputDecoder& d, const std::string& bytes, std::int64_t start,
                            int stepMs) {
    std::int64_t now = start;
    for (char c : bytes) {
        d.feed(static_cast<std::uint8_t>(c), now);
        std::int64_t due = d.deadline();
        EXPECT_TRUE(due == -1 || due > now) << "deadline " << due << " at " << now;
        now += stepMs;
    }
    d.tick(now + 10000);
    return drain(d);
}

TEST(InputDecoderRobustness, RandomStreamsDecodeToSaneEventsAndLeaveNothingBehind) {
    std::mt19937 gen(20261222);
    std::uniform_int_distribution<std::size_t> length(1, 300);
    for (int round = 0; round < 600; ++round) {
        const std::string bytes = randomStream(gen, length(gen));
        SCOPED_TRACE(printable(bytes));
        InputDecoder d;
        std::vector<Seen> events = feedPaced(d, bytes, 1000, 1);
        // At most an Esc and one key per byte, and an Alt key for a lone introducer at the end.
        EXPECT_LE(events.size(), 2 * bytes.size() + 2);
        for (const Seen& e : events) {
            EXPECT_TRUE(e.what == EventKind::Key || e.what == EventKind::MouseDown ||
                        e.what == EventKind::MouseUp || e.what == EventKind::MouseMove ||
                        e.what == EventKind::MouseWheel);
            if (e.what == EventKind::Key) {
                EXPECT_NE(e.code, 0);
            }
            EXPECT_GE(e.x, 0);
            EXPECT_GE(e.y, 0);
        }
        // Settled: nothing pending, and the next keys read as they should.
        EXPECT_EQ(d.deadline(), -1);
        d.feed("a\x1b[A\x1bOP", 20000);
        d.tick(30000);
        std::vector<Seen> after = drain(d);
        ASSERT_EQ(after.size(), 3u);
        EXPECT_EQ(after[0].code, 0x1E61);
        EXPECT_EQ(after[1].code, key::Up);
        EXPECT_EQ(after[2].code, key::F1);
    }
}

TEST(InputDecoderRobustness, BytesArrivingFasterThanTheEscTimeoutDecodeAsIfInOneRead) {
    std::mt19937 gen(77);
    std::uniform_int_distribution<std::size_t> length(1, 200);
    for (int round = 0; round < 400; ++round) {
        const std::string bytes = randomStream(gen, length(gen));
        SCOPED_TRACE(printable(bytes));
        InputDecoder whole;
        whole.feed(bytes, 5000);
        whole.tick(60000);
        InputDecoder paced;
        const int step = InputDecoder::kEscTimeoutMs - 1;
        EXPECT_EQ(feedPaced(paced, bytes, 5000, 1), drain(whole));
        InputDecoder slower;
        InputDecoder again;
        again.feed(bytes, 5000);
        again.tick(60000);
        // Slower, but still inside the Esc timeout: only the double-click timing may differ.
        std::vector<Seen> a = feedPaced(slower, bytes, 5000, step);
        std::vector<Seen> b = drain(again);
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            a[i].doubleClick = b[i].doubleClick;
            EXPECT_EQ(a[i], b[i]) << "event " << i;
        }
    }
}

// A session of well-formed input as terminals send it: keys of every form, mouse reports of
// both kinds, code page 437 letters in UTF-8 and replies to the program's queries.
const std::string& session() {
    static const std::string s =
        "ab\x1b[A\x1bOP\x1b[1;3R\x1b[21~\x1bx\x1b\x1b[3~\x1b[<0;10;5M\x1b[<0;10;5m"
        "\x1b[M !!\x1b[M#!!\xc3\xa9\x1b]11;rgb:0/0/0\x07\x1b_Gi=31;OK\x1b\\\x1b[?62;4c"
        "\x1b[27;3;120~\x1b[120;3u\x1b[<64;3;3M\x1b[[A\x1bOr\r\x1b[Z";
    return s;
}

TEST(InputDecoderRobustness, ASessionCutAtAnyTwoPlacesDecodesTheSame) {
    InputDecoder reference;
    reference.feed(session(), 1000);
    reference.tick(100000);
    const std::vector<Seen> expected = drain(reference);
    ASSERT_EQ(expected.size(), 21u);  // 16 keys, two clicks of two events each, a wheel step

    // The reads come a little apart (well inside the Esc timeout), as a busy terminal or a
    // slow link splits them.
    const std::size_t n = session().size();
    const std::int64_t gap = InputDecoder::kEscTimeoutMs / 3;
    for (std::size_t i = 0; i <= n; ++i) {
        for (std::size_t j = i; j <= n; ++j) {
            InputDecoder d;
            d.feed(std::string_view(session()).substr(0, i), 1000);
            d.tick(1000 + gap);
            d.feed(std::string_view(session()).substr(i, j - i), 1000 + gap);
            d.tick(1000 + 2 * gap);
            d.feed(std::string_view(session()).substr(j), 1000 + 2 * gap);
            d.tick(100000);
            ASSERT_EQ(drain(d), expected) << "cut at " << i << " and " << j;
        }
    }
}

// The terminal handed away and taken back (a shell, a suspend) resets the decoder wherever it
// stood: nothing of the cut-off input comes out, and the next keys read as they should.
TEST(InputDecoderRobustness, AResetAnywhereLeavesNothingBehind) {
    const std::string& bytes = session();
    for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
        InputDecoder d;
        d.feed(std::string_view(bytes).substr(0, cut), 1000);
        drain(d);
        d.feed("\x1b[<0;5;5M", 1001);  // a button held while the terminal goes
        drain(d);
        d.reset();
        EXPECT_EQ(d.deadline(), -1) << cut;
        d.tick(100000);
        EXPECT_TRUE(drain(d).empty()) << cut;
        d.feed("q\x1b[B", 1002);
        d.tick(100000);
        std::vector<Seen> after = drain(d);
        ASSERT_EQ(after.size(), 2u) << cut;
        EXPECT_EQ(after[0].code, 0x1071);
        EXPECT_EQ(after[1].code, key::Down);
        // A click on the same cell soon after is a click, not the second half of a double one.
        d.feed("\x1b[<0;5;5M", 1003);
        std::optional<Event> down = d.next();
        ASSERT_TRUE(down.has_value());
        EXPECT_EQ(down->mouse.buttons, button::Left);
        EXPECT_FALSE(down->mouse.doubleClick);
    }
}

// After a pause longer than any sequence may take, what came before cannot change how the
// next bytes read: a random prefix cut off anywhere is settled, and the rest reads as it
// would on a fresh decoder (held mouse buttons aside, which the comparison does not look at).
TEST(InputDecoderRobustness, APauseSettlesWhateverWasCutOff) {
    std::mt19937 gen(4242);
    std::uniform_int_distribution<std::size_t> length(1, 60);
    for (int round = 0; round < 80; ++round) {
        const std::string bytes = randomStream(gen, length(gen)) + session();
        SCOPED_TRACE(printable(bytes));
        for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
            const std::string_view rest = std::string_view(bytes).substr(cut);
            InputDecoder fresh;
            fresh.feed(rest, 50000);
            fresh.tick(90000);
            InputDecoder d;
            d.feed(std::string_view(bytes).substr(0, cut), 1000);
            // The terminal's wait ends at the deadline, when tick settles the cut-off part.
            const std::int64_t due = d.deadline();
            ASSERT_LE(due, 1000 + InputDecoder::kSequenceTimeoutMs);
            if (due >= 0) d.tick(due);
            ASSERT_EQ(d.deadline(), -1);
            drain(d);
            d.feed(rest, 50000);
            d.tick(90000);
            ASSERT_EQ(drain(d), drain(fresh)) << "cut at " << cut;
        }
    }
}

// Whatever the decoder makes of noise (mouse reports a million cells away, keys of any code)
// goes through the real toolkit without harm: a window with an input line, the menu bar and
// the status line take every event.
TEST(InputDecoderRobustness, DecodedNoiseIsSafeForTheToolkit) {
    std::mt19937 gen(9);
    std::uniform_int_distribution<std::size_t> length(50, 400);
    const std::string extremes =
        "\x1b[<0;999999;999999M\x1b[<0;999999;999999m\x1b[<32;0;0M\x1b[<2;1;99999M"
        "\x1b[<65;500;2M\x1b[M\xff\xff\xff\x1b[M\x20\x20\x20\x1b[<35;81;26M";
    for (int round = 0; round < 40; ++round) {
        std::string bytes = randomStream(gen, length(gen)) + extremes;
        InputDecoder d;
        d.feed(bytes, 1000);
        d.tick(100000);
        HeadlessBackend term(80, 25);
        int fed = 0;
        while (auto e = d.next()) {
            term.event(*e);
            ++fed;
        }
        Application app(term);
        app.setMenu({Submenu{"~F~ile",
                             0,
                             {MenuItem{"~O~pen", "F3", key::F3, 100, 0}, MenuItem{},
                              MenuItem{"E~x~it", "Alt-X", key::AltX, cm::Quit, 0}}}});
        app.setStatusItems({{"~F10~ Menu", key::F10, cm::Menu}});
        Dialog dialog(Rect(10, 5, 60, 15), "Noise");
        dialog.add<InputLine>(Rect(3, 2, 40, 3), 30);
        // A click on the close box or a status key may end the dialog: it runs again until
        // every event has been taken.
        for (int runs = 0; runs < 1000 && !term.scriptDone(); ++runs) app.execDialog(dialog);
        EXPECT_TRUE(term.scriptDone()) << fed << " events, round " << round;
    }
}

}  // namespace
}  // namespace vantrel::ui::terminal
