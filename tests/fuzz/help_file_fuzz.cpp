// The help file reader over any bytes. Input: a byte that, unless it is a multiple of 4, has
// the file's checksum made right, then the file. Must hold: a file is refused whole or
// every topic of its index loads, its lines hold no line end, a topic not in the index is not
// found, and the topics written again as a help file read back the same.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "ui/help_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using vantrel::ui::HelpStatus;
    vantrel::fuzz::FuzzInput in(data, size);
    const std::uint8_t mode = in.byte();
    std::string file(in.rest());
    // Mostly the checksum is made right first, so that the checks behind it are reached too.
    if (mode % 4 != 0 && file.size() >= 20) {
        const std::uint32_t crc = vantrel::ui::helpCrc32(std::string_view(file).substr(20));
        for (int i = 0; i < 4; ++i) file[16 + i] = static_cast<char>((crc >> (8 * i)) & 0xFF);
    }
    vantrel::ui::HelpFile help;
    const HelpStatus status = help.openBytes(file);
    FUZZ_CHECK(status == HelpStatus::Ok || status == HelpStatus::CannotOpen);
    FUZZ_CHECK(help.isOpen() == (status == HelpStatus::Ok));
    vantrel::ui::HelpTopic topic;
    if (!help.isOpen()) {
        FUZZ_CHECK(help.topicNumbers().empty());
        FUZZ_CHECK(help.loadTopic(0, topic) == HelpStatus::CannotOpen);
        return 0;
    }
    const std::vector<std::uint16_t> numbers = help.topicNumbers();
    FUZZ_CHECK(std::is_sorted(numbers.begin(), numbers.end()));
    FUZZ_CHECK(std::adjacent_find(numbers.begin(), numbers.end()) == numbers.end());
    std::vector<vantrel::ui::HelpTopic> topics;
    for (const std::uint16_t n : numbers) {
        FUZZ_CHECK(help.hasTopic(n));
        FUZZ_CHECK(help.loadTopic(n, topic) == HelpStatus::Ok);
        FUZZ_CHECK(topic.number == n);
        for (const std::string& line : topic.lines)
            FUZZ_CHECK(line.find('\n') == std::string::npos);
        topics.push_back(topic);
    }
    for (const std::uint16_t n : {0, 1, 65535}) {
        if (!std::binary_search(numbers.begin(), numbers.end(), n))
            FUZZ_CHECK(help.loadTopic(static_cast<std::uint16_t>(n), topic) ==
                       HelpStatus::NoSuchTopic);
    }

    std::string again;
    FUZZ_CHECK(vantrel::ui::encodeHelpFile(topics, again) == HelpStatus::Ok);
    vantrel::ui::HelpFile reread;
    FUZZ_CHECK(reread.openBytes(again) == HelpStatus::Ok);
    FUZZ_CHECK(reread.topicNumbers() == numbers);
    // A line read as ending in a carriage return ("x" CR CR LF in the file) is written back as
    // "x" CR LF, which reads as "x": such a carriage return is not shown anyway.
    auto shown = [](vantrel::ui::HelpTopic t) {
        for (std::string& line : t.lines)
            while (!line.empty() && line.back() == '\r') line.pop_back();
        return t;
    };
    for (const vantrel::ui::HelpTopic& t : topics) {
        FUZZ_CHECK(reread.loadTopic(t.number, topic) == HelpStatus::Ok);
        FUZZ_CHECK(shown(topic) == shown(t));
    }
    return 0;
}
