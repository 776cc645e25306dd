// The printer channel: plain text lines to where VANTREL_PRINTER says (a file path, or
// "|command" to pipe into a command); by default the system spooler "lp". Printer errors are
// not detected, and like every text output it writes nothing while a file error is pending.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace vantrel::platform {

class Printer {
  public:
    Printer() = default;
    ~Printer();  // ends the job
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // Writes the text followed by CR LF.
    void writeLine(std::string_view text);
    // Writes the text as it stands.
    void write(std::string_view text);
    // Ends the page: a form feed followed by CR LF.
    void formFeed();
    // Ends the job: a file is closed, a spooler command gets the end of its input.
    void endJob();

    // Where the output goes: VANTREL_PRINTER, or "|lp" when it is unset or empty.
    static std::string destination();

  private:
    void ensureOpen();

    std::FILE* out_ = nullptr;
    bool piped_ = false;
    bool failed_ = false;  // the destination could not be opened: drop the job's output
};

}  // namespace vantrel::platform
