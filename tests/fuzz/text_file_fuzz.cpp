// The line reader under every text file the program imports. Input: a shift (one byte), then
// the text, written after lines of filler that end where the shift puts them, so that the text
// meets the reader's 16 KiB refill at any of its places. Must hold: the lines are those that
// LF, CR LF and a CR alone end, each cut to 255 characters, whatever falls at a refill; the
// bytes read grow with each line and reach the file's size at its end.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "platform/io_result.h"
#include "platform/text_file.h"

namespace {

// The lines as the reader's contract describes them.
std::vector<std::string> expectedLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t i = 0;
    while (i < text.size()) {
        std::string line;
        while (i < text.size() && text[i] != '\n' && text[i] != '\r') {
            if (line.size() < vantrel::platform::TextFile::MaxLine) line.push_back(text[i]);
            ++i;
        }
        if (i < text.size() && text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        ++i;
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vantrel::fuzz::FuzzInput in(data, size);
    const std::size_t shift = in.byte();
    std::string file;
    const std::string filler = std::string(127, 'f') + "\n";
    while (file.size() + filler.size() <= 16384 - shift) file += filler;
    file.resize(16384 - shift, '\n');
    file.append(in.rest());
    const std::string path = vantrel::fuzz::WriteScratchFile("quotes.txt", file);

    vantrel::platform::TextFile text(path);
    FUZZ_CHECK(text.openRead().ok());
    std::vector<std::string> lines;
    std::uint64_t read = 0;
    while (!text.eof()) {
        lines.push_back(text.readLine());
        FUZZ_CHECK(text.bytesRead() > read);
        read = text.bytesRead();
    }
    FUZZ_CHECK(read == file.size());
    FUZZ_CHECK(text.failure().ok());
    FUZZ_CHECK(text.close().ok());
    FUZZ_CHECK(lines == expectedLines(file));
    return 0;
}
