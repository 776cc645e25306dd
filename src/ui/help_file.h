// The help file (stock.hlp): its format, a writer for the help compiler, and a reader.
//
// Format, version 1. Every number is little-endian; texts are code page 437 bytes.
//
//   offset  size     field
//   0       6        magic "VTHELP"
//   6       2        version, 1
//   8       4        topic count N (at most 65536)
//   12      4        body size B in bytes
//   16      4        CRC-32 (the zlib/PNG polynomial) of every byte from offset 20 to the end
//   20      12 * N   index, one entry per topic, topic numbers strictly ascending:
//                      +0 2 topic number (0..65535)
//                      +2 2 reserved, 0
//                      +4 4 offset of the topic's text from the start of the body
//                      +8 4 length of the topic's text
//   20+12N  B        body: the topics' texts
//
// The file is exactly 20 + 12 * N + B bytes long and at most MaxHelpFileBytes. A topic's text
// is its lines, each ended by a line feed (10); a carriage return before a line feed is
// dropped, and a last line without its line feed still counts.
// A line is a paragraph: the help viewer wraps a line wider than its window at blanks, so the
// source may keep a paragraph on one line. An empty line is a blank line.
//
// A file that breaks any of these rules (wrong magic or version, wrong size, checksum
// mismatch, topics out of order, a text outside the body) is refused as a whole: opening it
// fails exactly like opening a missing file.
//
// Help source (what the help compiler reads, parseHelpSource): a line ".topic N" starts topic
// N; every following line up to the next ".topic" line is a line of its text; trailing empty
// lines of a topic are dropped; lines before the first ".topic" and lines starting with ";"
// are comments.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::ui {

struct HelpTopic {
    std::uint16_t number = 0;
    std::vector<std::string> lines;
    friend bool operator==(const HelpTopic&, const HelpTopic&) = default;
};

enum class HelpStatus {
    Ok,
    CannotOpen,   // missing, unreadable, damaged or not a help file
    NoSuchTopic,  // the file is sound but holds no topic with that number
    DuplicateTopic,
    CannotWrite,
    BadSource,  // help source with a malformed ".topic" line
};

constexpr std::size_t MaxHelpFileBytes = 16u * 1024u * 1024u;

// Encodes topics (in any order) as a help file. Two topics with the same number fail with
// DuplicateTopic and leave out empty.
HelpStatus encodeHelpFile(std::vector<HelpTopic> topics, std::string& out);
// Writes topics to a help file at path.
HelpStatus writeHelpFile(const std::string& path, const std::vector<HelpTopic>& topics);

// Reads help source text into topics. On BadSource, errorLine is the 1-based line at fault.
HelpStatus parseHelpSource(std::string_view source, std::vector<HelpTopic>& topics, int& errorLine);

// CRC-32 as used by the format (exposed for tests and tools).
std::uint32_t helpCrc32(std::string_view bytes);

class HelpFile {
  public:
    // Reads and checks the whole file; a name that is not a plain file (a directory, a pipe, a
    // device) is refused at once. On failure the object holds nothing (isOpen false).
    HelpStatus open(const std::string& path);
    // Same as open, over bytes already in memory.
    HelpStatus openBytes(std::string bytes);
    void close();
    bool isOpen() const { return open_; }

    // The topic with that number: Ok, NoSuchTopic, or CannotOpen when no file is open.
    HelpStatus loadTopic(std::uint16_t number, HelpTopic& out) const;
    bool hasTopic(std::uint16_t number) const;
    std::vector<std::uint16_t> topicNumbers() const;

  private:
    struct Entry {
        std::uint16_t number;
        std::uint32_t offset;
        std::uint32_t length;
    };
    bool open_ = false;
    std::string body_;
    std::vector<Entry> index_;
};

}  // namespace vantrel::ui
