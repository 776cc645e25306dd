// What every fuzz target shares: a reader that takes its parameters from the front of the
// input, a check that stops the run with a message, and a scratch folder of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vantrel::fuzz {

// Takes values off the front of the fuzzer's bytes; past the end every value reads as zero,
// so any input, however short, is a whole case.
class FuzzInput {
  public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : bytes_(data, size) {}

    std::uint8_t byte();
    std::uint16_t word();  // little-endian
    // The next `count` bytes, fewer at the end.
    std::string_view bytes(std::size_t count);
    // Everything not taken yet.
    std::string_view rest();
    bool empty() const { return at_ >= bytes_.size(); }

  private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

// A property that must hold: prints what failed and aborts, which libFuzzer (and the corpus
// replay) reports with the input that caused it.
[[noreturn]] void checkFailed(const char* condition, const char* file, int line);
#define FUZZ_CHECK(condition)           \
    ((condition) ? static_cast<void>(0) \
                 : ::vantrel::fuzz::checkFailed(#condition, __FILE__, __LINE__))

// A folder of this process's own in /dev/shm (or the system's temporary folder), ending with
// "/", made at the first call and removed with its contents when the process ends.
const std::string& ScratchFolder();
// Writes `bytes` as the file `name` inside the scratch folder; answers its path.
std::string WriteScratchFile(const std::string& name, std::string_view bytes);
// Removes everything inside the scratch folder (the folder itself stays).
void ClearScratchFolder();

// One line of a text file as the program's line reader gives it: up to the first line end,
// at most 255 characters.
std::string_view AsReadLine(std::string_view text);

}  // namespace vantrel::fuzz
