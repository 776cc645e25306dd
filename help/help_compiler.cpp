// vantrel_helpc: compiles the help source (UTF-8 text) into the help file stock.hlp.
//
//   vantrel_helpc SOURCE OUTPUT
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "shell/help_source.h"
#include "ui/help_file.h"

// Reads the whole source into memory, has CompileHelpSource turn it into topics and only then
// hands those to writeHelpFile, so a source that does not compile leaves the output path
// untouched. The exit code is 2 for a wrong number of arguments, 1 when opening, compiling or
// writing fails, and 0 on success.
int main(int argc, char** argv) {
    using namespace vantrel;
    if (argc != 3) {
        std::fprintf(stderr, "usage: vantrel_helpc SOURCE OUTPUT\n");
        return 2;
    }
    // Binary mode passes line ends to the compiler untranslated.
    std::ifstream file(argv[1], std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "%s: cannot be read\n", argv[1]);
        return 1;
    }
    std::ostringstream raw;
    raw << file.rdbuf();
    std::vector<ui::HelpTopic> topics;
    std::string error;
    if (!CompileHelpSource(raw.str(), topics, error)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
        return 1;
    }
    ui::HelpStatus s = ui::writeHelpFile(argv[2], topics);
    if (s != ui::HelpStatus::Ok) {
        std::fprintf(stderr, "%s: %s\n", argv[2],
                     s == ui::HelpStatus::DuplicateTopic ? "a topic number is used twice"
                                                         : "cannot be written");
        return 1;
    }
    return 0;
}
