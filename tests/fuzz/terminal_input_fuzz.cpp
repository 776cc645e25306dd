// The terminal input decoder under any bytes a terminal (or line noise) may send, read by read
// on a fake clock. Input: reads of [gap in ms][length][bytes]. Must hold: the deadline always
// lies ahead, every event is a key or a mouse event at a cell of the screen's quadrant, a long
// pause settles everything, reads coming faster than the Esc timeout decode as one read would,
// and after it all the next keys read as they should.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "ui_terminal/input_decoder.h"

namespace {

using vantrel::ui::EventKind;
using vantrel::ui::terminal::InputDecoder;

struct Seen {
    EventKind what;
    vantrel::ui::KeyCode code;
    int x, y, wheel;
    std::uint8_t buttons;
    bool operator==(const Seen&) const = default;
};

void drain(InputDecoder& d, std::vector<Seen>& out) {
    while (auto e = d.next()) {
        FUZZ_CHECK(e->what == EventKind::Key || e->isMouse());
        Seen s{e->what, 0, 0, 0, 0, 0};
        if (e->what == EventKind::Key) {
            FUZZ_CHECK(e->key.code != 0);
            s.code = e->key.code;
        } else {
            FUZZ_CHECK(e->mouse.where.x >= 0 && e->mouse.where.y >= 0);
            FUZZ_CHECK(e->mouse.wheel >= -1 && e->mouse.wheel <= 1);
            s.x = e->mouse.where.x;
            s.y = e->mouse.where.y;
            s.wheel = e->mouse.wheel;
            s.buttons = e->mouse.buttons;
        }
        out.push_back(s);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vantrel::fuzz::FuzzInput in(data, size);
    InputDecoder paced;
    std::vector<Seen> pacedEvents;
    std::string all;
    bool fast = true;  // every byte came inside the Esc timeout of the one before
    std::int64_t now = 1000, lastBytesMs = 1000;
    bool first = true;
    while (!in.empty()) {
        const int gap = in.byte();
        const std::string_view read = in.bytes(in.byte() % 64);
        now += gap;
        if (!read.empty()) {
            if (!first && now - lastBytesMs >= InputDecoder::kEscTimeoutMs) fast = false;
            first = false;
            lastBytesMs = now;
        }
        // The terminal's wait ends at the deadline when it comes before the next read.
        const std::int64_t due = paced.deadline();
        if (due >= 0 && due <= now) paced.tick(due);
        paced.tick(now);
        paced.feed(read, now);
        FUZZ_CHECK(paced.deadline() == -1 || paced.deadline() > now);
        FUZZ_CHECK(paced.deadline() <= now + InputDecoder::kSequenceTimeoutMs);
        all.append(read);
        drain(paced, pacedEvents);
    }
    now += 100000;
    paced.tick(now);
    drain(paced, pacedEvents);
    FUZZ_CHECK(paced.deadline() == -1);
    // At most an Esc and one key per byte, and an Alt key for a lone introducer at the end.
    FUZZ_CHECK(pacedEvents.size() <= 2 * all.size() + 2);

    if (fast) {
        InputDecoder whole;
        whole.feed(all, 1000);
        whole.tick(1000 + 100000);
        std::vector<Seen> wholeEvents;
        drain(whole, wholeEvents);
        FUZZ_CHECK(wholeEvents == pacedEvents);
    }

    // Settled: the next keys read as on a fresh decoder.
    paced.feed("a\x1b[A\x1bOP", now + 1);
    paced.tick(now + 100000);
    std::vector<Seen> after;
    drain(paced, after);
    FUZZ_CHECK(after.size() == 3);
    FUZZ_CHECK(after[0].code == 0x1E61);
    FUZZ_CHECK(after[1].code == vantrel::ui::key::Up);
    FUZZ_CHECK(after[2].code == vantrel::ui::key::F1);
    return 0;
}
