// The help file (stock.hlp): encoding, source parsing and the checked reader.
#include "ui/help_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <fstream>

#include "platform/byte_order.h"

namespace vantrel::ui {

namespace {

// Turns help topics into one checked byte image and back. Source text is parsed into topics, which
// are sorted and encoded as header, index and body, and then written to disk. On the way back the
// image is read into memory and every header and index field is checked before the object keeps
// any of it. Lookups then trust that checked index: they search it by number and cut the text out
// of the body without testing ranges again. Opening has to succeed before a topic can be loaded,
// and a failed open leaves the object closed.
constexpr std::string_view kMagic = "VTHELP";
constexpr std::uint16_t kVersion = 1;
constexpr std::size_t kHeaderBytes = 20;
constexpr std::size_t kEntryBytes = 12;
constexpr std::size_t kMaxTopics = 65536;

// Each entry is the CRC of one byte value, worked out bit by bit, low bit first, so helpCrc32 can
// take a whole byte per step.
std::array<std::uint32_t, 256> makeCrcTable() {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[i] = c;
    }
    return t;
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }
    return text;
}

// Undoes joinLines as long as no line holds a line feed or ends in a carriage return. "a\n\nb"
// gives "a", "" and "b"; "a\n" gives just "a", and an empty text gives no lines.
std::vector<std::string> splitLines(std::string_view text) {
    // Every line ends with a line feed; a last line without one still counts.
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t nl = text.find('\n', start);
        std::size_t end = nl == std::string_view::npos ? text.size() : nl;
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        // Without a line feed, end is text.size(), so start passes the end and the loop stops.
        start = end + 1;
    }
    return lines;
}

}  // namespace

// Starts from all ones and inverts the result, as zlib does; the bytes "123456789" give
// 0xCBF43926.
std::uint32_t helpCrc32(std::string_view bytes) {
    static const std::array<std::uint32_t, 256> table = makeCrcTable();
    std::uint32_t c = 0xFFFFFFFFu;
    for (char ch : bytes) c = table[(c ^ static_cast<unsigned char>(ch)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

HelpStatus encodeHelpFile(std::vector<HelpTopic> topics, std::string& out) {
    out.clear();
    std::sort(topics.begin(), topics.end(),
              [](const HelpTopic& a, const HelpTopic& b) { return a.number < b.number; });
    for (std::size_t i = 1; i < topics.size(); ++i)
        if (topics[i].number == topics[i - 1].number) return HelpStatus::DuplicateTopic;

    std::string body;
    std::string file(kHeaderBytes + kEntryBytes * topics.size(), '\0');
    for (std::size_t i = 0; i < topics.size(); ++i) {
        std::string text = joinLines(topics[i].lines);
        std::size_t e = kHeaderBytes + kEntryBytes * i;
        platform::writeLe16(file, e, topics[i].number);
        platform::writeLe16(file, e + 2, 0);
        platform::writeLe32(file, e + 4, static_cast<std::uint32_t>(body.size()));
        platform::writeLe32(file, e + 8, static_cast<std::uint32_t>(text.size()));
        body += text;
    }
    file += body;
    if (file.size() > MaxHelpFileBytes) return HelpStatus::CannotWrite;
    file.replace(0, kMagic.size(), kMagic);
    platform::writeLe16(file, 6, kVersion);
    platform::writeLe32(file, 8, static_cast<std::uint32_t>(topics.size()));
    platform::writeLe32(file, 12, static_cast<std::uint32_t>(body.size()));
    platform::writeLe32(file, 16, helpCrc32(std::string_view(file).substr(kHeaderBytes)));
    out = std::move(file);
    return HelpStatus::Ok;
}

HelpStatus writeHelpFile(const std::string& path, const std::vector<HelpTopic>& topics) {
    std::string bytes;
    // Encoding comes before the file is opened, because opening truncates it: topics that cannot
    // be encoded leave an existing file untouched.
    HelpStatus s = encodeHelpFile(topics, bytes);
    if (s != HelpStatus::Ok) return s;
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) return HelpStatus::CannotWrite;
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffered bytes, so a failure such as a full disk may show only now; the
    // stream is tested afterwards.
    f.close();
    return f ? HelpStatus::Ok : HelpStatus::CannotWrite;
}

HelpStatus parseHelpSource(std::string_view source, std::vector<HelpTopic>& topics,
                           int& errorLine) {
    topics.clear();
    errorLine = 0;
    std::vector<std::string> lines = splitLines(source);
    // Points into topics, where push_back may move the elements, so it is set again after each
    // push and not used in between.
    HelpTopic* current = nullptr;
    auto trim = [](HelpTopic* t) {
        if (t)
            while (!t->lines.empty() && t->lines.back().empty()) t->lines.pop_back();
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // No blank is needed after the word: ".topic12" starts topic 12, while ".topics" is a
        // malformed line and ends the parse.
        if (line.starts_with(".topic")) {
            std::string_view rest = std::string_view(line).substr(6);
            while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
            while (!rest.empty() && rest.back() == ' ') rest.remove_suffix(1);
            unsigned value = 0;
            auto [ptr, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
            // The whole rest must be one number: "12x", "-1", an empty rest and 65536 all fail.
            // Topics parsed so far are dropped too.
            if (rest.empty() || ec != std::errc() || ptr != rest.data() + rest.size() ||
                value > 0xFFFF) {
                errorLine = static_cast<int>(i + 1);
                topics.clear();
                return HelpStatus::BadSource;
            }
            for (const HelpTopic& t : topics)
                if (t.number == value) {
                    errorLine = static_cast<int>(i + 1);
                    topics.clear();
                    return HelpStatus::DuplicateTopic;
                }
            trim(current);
            topics.push_back({static_cast<std::uint16_t>(value), {}});
            current = &topics.back();
            continue;
        }
        // Lines starting with a semicolon are skipped inside a topic as well, so help text cannot
        // begin a line with one.
        if (!current || line.starts_with(";")) continue;
        current->lines.push_back(line);
    }
    trim(current);
    return HelpStatus::Ok;
}

HelpStatus HelpFile::open(const std::string& path) {
    close();
    // Only a plain file can be a help file; the open of a pipe would wait for a writer.
    std::error_code ec;
    // With ec the test returns false for a missing or unreachable path instead of throwing.
    if (!std::filesystem::is_regular_file(path, ec)) return HelpStatus::CannotOpen;
    std::ifstream f(path, std::ios::binary);
    if (!f) return HelpStatus::CannotOpen;
    std::string bytes;
    char buf[65536];
    while (f) {
        f.read(buf, sizeof buf);
        // The last read usually comes up short and sets the fail state, but gcount still tells how
        // many bytes arrived, so they are added before the loop tests the stream.
        bytes.append(buf, static_cast<std::size_t>(f.gcount()));
        if (bytes.size() > MaxHelpFileBytes) return HelpStatus::CannotOpen;
    }
    if (f.bad()) return HelpStatus::CannotOpen;
    return openBytes(std::move(bytes));
}

HelpStatus HelpFile::openBytes(std::string bytes) {
    close();
    std::string_view s(bytes);
    if (s.size() < kHeaderBytes || s.size() > MaxHelpFileBytes) return HelpStatus::CannotOpen;
    if (s.substr(0, kMagic.size()) != kMagic || platform::readLe16(s, 6) != kVersion)
        return HelpStatus::CannotOpen;
    std::uint64_t count = platform::readLe32(s, 8);
    std::uint64_t bodySize = platform::readLe32(s, 12);
    if (count > kMaxTopics) return HelpStatus::CannotOpen;
    if (kHeaderBytes + kEntryBytes * count + bodySize != s.size()) return HelpStatus::CannotOpen;
    if (platform::readLe32(s, 16) != helpCrc32(s.substr(kHeaderBytes)))
        return HelpStatus::CannotOpen;

    std::vector<Entry> index;
    index.reserve(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t e = kHeaderBytes + kEntryBytes * i;
        Entry entry{platform::readLe16(s, e), platform::readLe32(s, e + 4),
                    platform::readLe32(s, e + 8)};
        if (platform::readLe16(s, e + 2) != 0) return HelpStatus::CannotOpen;
        if (!index.empty() && entry.number <= index.back().number) return HelpStatus::CannotOpen;
        if (std::uint64_t{entry.offset} + entry.length > bodySize) return HelpStatus::CannotOpen;
        index.push_back(entry);
    }
    body_ = std::string(s.substr(kHeaderBytes + kEntryBytes * static_cast<std::size_t>(count)));
    index_ = std::move(index);
    open_ = true;
    return HelpStatus::Ok;
}

void HelpFile::close() {
    open_ = false;
    body_.clear();
    index_.clear();
}

bool HelpFile::hasTopic(std::uint16_t number) const {
    // Only the number is compared, so the probe's offset and length do not matter. A closed file
    // has an empty index and gives false.
    return std::binary_search(index_.begin(), index_.end(), Entry{number, 0, 0},
                              [](const Entry& a, const Entry& b) { return a.number < b.number; });
}

HelpStatus HelpFile::loadTopic(std::uint16_t number, HelpTopic& out) const {
    // Reset first, so on failure out holds the number asked for and no lines, never an earlier
    // topic's text.
    out = HelpTopic{number, {}};
    if (!open_) return HelpStatus::CannotOpen;
    auto it = std::lower_bound(index_.begin(), index_.end(), number,
                               [](const Entry& a, std::uint16_t n) { return a.number < n; });
    if (it == index_.end() || it->number != number) return HelpStatus::NoSuchTopic;
    out.lines = splitLines(std::string_view(body_).substr(it->offset, it->length));
    return HelpStatus::Ok;
}

// The numbers come out ascending, in index order.
std::vector<std::uint16_t> HelpFile::topicNumbers() const {
    std::vector<std::uint16_t> numbers;
    numbers.reserve(index_.size());
    for (const Entry& e : index_) numbers.push_back(e.number);
    return numbers;
}

}  // namespace vantrel::ui
