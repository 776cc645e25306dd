// The printer channel on a file or a pipe.
#include "platform/printer.h"

#include <signal.h>

#include <cstdlib>

#include "platform/io_result.h"

namespace vantrel::platform {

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
    std::string dest = destination();
    if (!dest.empty() && dest[0] == '|') {
        // A spooler that ends early must not end the program with SIGPIPE.
        ::signal(SIGPIPE, SIG_IGN);
        std::string command = dest.substr(1);
        if (dest == "|lp") command = "lp -s";
        // The command's own output would land on the program's screen: send it away.
        std::string shell = "(" + command + ") >/dev/null 2>&1";
        out_ = ::popen(shell.c_str(), "w");
        piped_ = true;
    } else {
        out_ = std::fopen(dest.c_str(), "ab");
        piped_ = false;
    }
    if (out_ == nullptr) failed_ = true;
}

void Printer::write(std::string_view text) {
    if (pendingIoResult() != 0) return;
    ensureOpen();
    if (out_ != nullptr) std::fwrite(text.data(), 1, text.size(), out_);
}

void Printer::writeLine(std::string_view text) {
    if (pendingIoResult() != 0) return;
    write(text);
    write("\r\n");
}

void Printer::formFeed() {
    write("\f\r\n");
}

void Printer::endJob() {
    if (out_ != nullptr) {
        if (piped_) {
            ::pclose(out_);
        } else {
            std::fclose(out_);
        }
    }
    out_ = nullptr;
    failed_ = false;
}

}  // namespace vantrel::platform
