// The printer channel on a file or a pipe.
#include "platform/printer.h"

#include <signal.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace vantrel::platform {

namespace {
// The exit status a shell gives for a command it cannot find or run.
constexpr int kCommandNotFound = 127;
constexpr int kCommandNotExecutable = 126;
}  // namespace

std::string Printer::destination() {
    const char* env = std::getenv("VANTREL_PRINTER");
    if (env == nullptr || *env == '\0') return "|lp";
    return env;
}

Printer::~Printer() {
    endJob();
}

void Printer::ensureOpen() {
    if (out_ != nullptr || failed_) return;
    destination_ = destination();
    const char* setting = std::getenv("VANTREL_PRINTER");
    byDefault_ = setting == nullptr || *setting == '\0';
    if (!destination_.empty() && destination_[0] == '|') {
        // A spooler that ends early must not end the program with SIGPIPE.
        ::signal(SIGPIPE, SIG_IGN);
        std::string command = destination_.substr(1);
        if (destination_ == "|lp") command = kDefaultPrintCommand;
        what_ = "the command \"" + command + "\"";
        // The command's own output would land on the program's screen: send it away.
        std::string shell = "(" + command + ") >/dev/null 2>&1";
        out_ = ::popen(shell.c_str(), "w");
        piped_ = true;
        if (out_ == nullptr) problem_ = what_ + " could not be started";
    } else {
        what_ = "the file \"" + destination_ + "\"";
        out_ = std::fopen(destination_.c_str(), "ab");
        piped_ = false;
        if (out_ == nullptr) problem_ = what_ + " cannot be opened (" + std::strerror(errno) + ")";
    }
    if (out_ == nullptr) failed_ = true;
}

void Printer::write(std::string_view text) {
    if (!problem_.empty()) return;  // the job has failed: its later output is dropped
    ensureOpen();
    if (out_ == nullptr) return;
    if (std::fwrite(text.data(), 1, text.size(), out_) != text.size() && problem_.empty()) {
        problem_ = piped_ ? what_ + " did not take all of the output"
                          : what_ + " could not be written (" + std::strerror(errno) + ")";
    }
}

void Printer::writeLine(std::string_view text) {
    if (!problem_.empty()) return;
    write(text);
    write("\r\n");
}

void Printer::formFeed() {
    write("\f\r\n");
}

PrintOutcome Printer::endJob() {
    if (out_ != nullptr) {
        if (piped_) {
            const int status = ::pclose(out_);
            if (status == -1) {
                if (problem_.empty()) problem_ = what_ + " could not be waited for";
            } else if (WIFEXITED(status)) {
                const int code = WEXITSTATUS(status);
                // That it could not start says more than what became of the output.
                if (code == kCommandNotFound || code == kCommandNotExecutable)
                    problem_ = what_ + " could not be started";
                else if (code != 0 && problem_.empty())
                    problem_ = what_ + " ended with exit status " + std::to_string(code);
            } else if (WIFSIGNALED(status) && problem_.empty()) {
                problem_ = what_ + " was ended by signal " + std::to_string(WTERMSIG(status));
            }
        } else if (std::fclose(out_) != 0 && problem_.empty()) {
            problem_ = what_ + " could not be written (" + std::strerror(errno) + ")";
        }
    }
    PrintOutcome outcome{destination_, problem_, byDefault_ && !problem_.empty()};
    out_ = nullptr;
    failed_ = false;
    destination_.clear();
    byDefault_ = false;
    what_.clear();
    problem_.clear();
    return outcome;
}

}  // namespace vantrel::platform
