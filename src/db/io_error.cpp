// The error-code texts and CheckIO.
#include "db/io_error.h"

#include <cstdio>
#include <cstdlib>

#include "db/prompts.h"
#include "platform/io_result.h"

namespace vantrel {
namespace {

struct CodeText {
    int code;
    const char* text;
};

constexpr CodeText kTexts[] = {
    {1, "File Does Not Exist"},
    {2, "File Not Found"},
    {3, "Path Not Found"},
    {4, "Too Many Open Files"},
    {5, "File Access Denied"},
    {6, "Invalid file handle"},
    {16, "Error In Numeric Format"},
    {100, "Disk Read Error"},
    {101, "Disk Full"},
    {144, "Record Length Mismatch"},
    {145, "Seek Beyond End Of File"},
    {150, "Disk Is Write Protected"},
    {151, "Bad Drive Request Struct Length"},
    {152, "Drive Not Ready"},
    {154, "Data On Disk Is Corrupted"},
    {156, "Disk Sector Not Found"},
    {157, "Unknown Media Type"},
    {158, "Disk Sector Not Found"},
    {159, "Printer Out Of Paper"},
    {160, "Cannot Write To Device"},
    {161, "Cannot Read From Device"},
    {162, "Hardware Failure"},
    {202, "Stack Overflow Error"},
    {203, "Heap Overflow Error"},
    {204, "Invalid pointer operation"},
    {208, "Overlay Manager Not Installed - Cannot Initialise"},
    {209, "Overlay File Read Error - Cannot Locate File"},
    {210, "Object Not Initialised"},
    {240, "Disk Write Error"},
    {241, "Directory Is Full"},
    {243, "Too Many Open Files"},
};

}  // namespace

std::string IOErrorDescription(int code) {
    // Searched from the top, so the codes need no order, but the first entry would win if a code
    // stood twice.
    for (const auto& entry : kTexts) {
        if (entry.code == code) return entry.text;
    }
    return "Unknown Cause.";
}

std::string IOErrorText(int code) {
    // A code in this range that the table lacks still gets a text: 7 gives "*** I/O Error #7 :
    // Unknown Cause."
    if (code < 1 || code > 255) return {};
    return "*** I/O Error #" + std::to_string(code) + " : " + IOErrorDescription(code);
}

void ShowIOError(const ProgramState& state, int code) {
    if (code < 1 || code > 255) return;
    prompt::ShowMessage(state.UserPrompts, IOErrorText(code), "Error");
}

bool CheckIO(const ProgramState& state, const platform::IoResult& result) {
    if (result.ok()) return true;
    ShowIOError(state, result.code);
    return false;
}

}  // namespace vantrel
