// The printer channel: plain text lines to where VANTREL_PRINTER says (a file path, or
// "|command" to pipe into a command); by default the system spooler "lp". Like a text file it
// keeps its first problem and writes nothing after it. Whether the job reached its destination
// is told once, when the job ends, so that a report is never lost unnoticed.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace vantrel::platform {

// How a print job ended: `problem` is empty when the output reached its destination, else
// says in a few words what went wrong (the destination could not be opened, the command
// could not be started or ended with a failure).
struct PrintOutcome {
    std::string destination;  // as VANTREL_PRINTER gives it ("|lp" by default)
    std::string problem;
    bool byDefault = false;  // VANTREL_PRINTER is not set: kDefaultPrintCommand was tried
    bool ok() const { return problem.empty(); }
};

// The spooler command used when VANTREL_PRINTER is not set (its "|lp"); -s keeps lp from
// writing the job's number over the program's screen.
inline constexpr const char* kDefaultPrintCommand = "lp -s";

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
    // Ends the job: a file is closed, a spooler command gets the end of its input and is
    // waited for. A job that wrote nothing ends well.
    PrintOutcome endJob();

    // Where the output goes: VANTREL_PRINTER, or "|lp" when it is unset or empty.
    static std::string destination();

  private:
    void ensureOpen();

    std::FILE* out_ = nullptr;
    bool piped_ = false;
    bool failed_ = false;  // the destination could not be opened: drop the job's output
    std::string destination_;
    bool byDefault_ = false;
    std::string what_;  // the destination as the problem texts name it
    std::string problem_;
};

}  // namespace vantrel::platform
