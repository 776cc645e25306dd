// The sources file: its safety, its lines, its commands.
#include "import/sources.h"

#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "import/csv_fields.h"
#include "import/csv_input.h"
#include "platform/seconds_setting.h"

namespace vantrel {
namespace {

constexpr std::chrono::milliseconds kDefaultTimeLimit{60000};
constexpr double kMostTimeLimitSeconds = 3600;

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Why `st` may be changed by others, "" when it may not.
std::string unsafeBy(const struct stat& st, const std::string& what, const std::string& name) {
    const uid_t me = ::getuid();
    if (st.st_uid != me && st.st_uid != 0) {
        return what + " belongs to another user (fix: chown " + std::to_string(me) + " " + name +
               ")";
    }
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        return what + " may be written by others than its owner (fix: chmod go-w " + name + ")";
    }
    return {};
}

// The variable that carries a value, written for where it stands: in double quotes outside
// quotes; as it is inside double quotes; inside single quotes, those closed around it. The
// shell expands a variable without reading its value as commands, so no value can change the
// command wherever it stands (also inside a $( ) that this reading does not follow).
std::string variableFor(char state, std::string_view name) {
    const std::string ref = "$" + std::string(name);
    if (state == '\'') return "'\"" + ref + "\"'";
    if (state == '"') return ref;
    return "\"" + ref + "\"";
}

}  // namespace

std::string SourcesRefusal(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return {};
    if (!S_ISREG(st.st_mode)) return path + " is not a plain file";
    std::string why = unsafeBy(st, path, path);
    if (!why.empty()) return why;
    const std::string folder = folderOf(path);
    struct stat fs {};
    if (::stat(folder.c_str(), &fs) != 0) return "its folder " + folder + " cannot be looked at";
    // A folder others may write lets them put another file under the name.
    return unsafeBy(fs, "its folder " + folder, folder);
}

SourcesReading ReadSources(const std::string& path) {
    SourcesReading r;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        r.missing = true;
        r.error = "there is no " + path + " (a line \"PATTERN COMMAND\" per source)";
        return r;
    }
    if (std::string why = SourcesRefusal(path); !why.empty()) {
        r.error = "the commands of " + path + " are not run: " + why;
        return r;
    }
    const CsvInputText in = ReadCsvInput(path);
    if (!in.error.empty()) {
        r.error = path + " cannot be read: " + in.error;
        return r;
    }
    int number = 0;
    for (std::string_view line : CsvLines(in.text)) {
        ++number;
        const std::string text = TrimmedField(line);
        if (text.empty() || text[0] == '#') continue;
        const std::size_t blank = text.find_first_of(" \t");
        if (blank == std::string::npos) {
            r.error =
                path + " line " + std::to_string(number) + ": a pattern with no command after it";
            return r;
        }
        r.lines.push_back({number, text.substr(0, blank), TrimmedField(text.substr(blank + 1))});
    }
    return r;
}

const SourceLine* SourceFor(const SourcesReading& sources, std::string_view ticker) {
    const std::string t(ticker);
    for (const SourceLine& line : sources.lines)
        if (::fnmatch(line.pattern.c_str(), t.c_str(), 0) == 0) return &line;
    return nullptr;
}

SourceRun SourceCommand(std::string_view command, std::string_view ticker, std::string_view from) {
    SourceRun run;
    run.environment = {{std::string(TickerVariable), std::string(ticker)},
                       {std::string(FromVariable), std::string(from)}};
    std::string& out = run.command;
    // The quoting in force where each character stands: unquoted (at the top, or inside a
    // $( ) with its own parentheses counted), inside ` `, inside '' or "".
    struct Frame {
        char kind;  // 'U', 'B', 'S' or 'D'
        int parens = 0;
    };
    std::vector<Frame> stack{{'U'}};
    for (std::size_t i = 0; i < command.size(); ++i) {
        const std::string_view rest = command.substr(i);
        Frame& top = stack.back();
        if (rest.starts_with("{ticker}") || rest.starts_with("{from}")) {
            const bool isTicker = rest.starts_with("{ticker}");
            const char state = top.kind == 'S' ? '\'' : top.kind == 'D' ? '"' : 0;
            out += variableFor(state, isTicker ? TickerVariable : FromVariable);
            i += (isTicker ? 8 : 6) - 1;
            continue;
        }
        const char c = command[i];
        const char next = i + 1 < command.size() ? command[i + 1] : '\0';
        out += c;
        if (top.kind == 'S') {
            if (c == '\'') stack.pop_back();
            continue;
        }
        if (c == '\\' && next != '\0') {
            out += next;  // an escaped character opens or closes nothing
            ++i;
        } else if (c == '$' && next == '(') {
            out += next;
            ++i;
            stack.push_back({'U'});
        } else if (c == '`') {
            if (top.kind == 'B')
                stack.pop_back();
            else
                stack.push_back({'B'});
        } else if (top.kind == 'D') {
            if (c == '"') stack.pop_back();
        } else if (c == '\'') {
            stack.push_back({'S'});
        } else if (c == '"') {
            stack.push_back({'D'});
        } else if (top.kind == 'U' && stack.size() > 1 && c == '(') {
            ++top.parens;
        } else if (top.kind == 'U' && stack.size() > 1 && c == ')') {
            if (top.parens == 0)
                stack.pop_back();
            else
                --top.parens;
        }
    }
    return run;
}

std::chrono::milliseconds FetchTimeLimit() {
    return platform::SecondsSetting("VANTREL_FETCH_TIMEOUT", kDefaultTimeLimit,
                                    kMostTimeLimitSeconds, platform::ZeroSeconds::Refused);
}

}  // namespace vantrel
