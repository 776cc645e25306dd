// The shared records, handles and file names of the database.
#include "db/database.h"

#include "db/text_field.h"
#include "platform/io_result.h"

namespace vantrel {

bool endsWithSeparator(std::string_view path) {
    return !path.empty() && (path.back() == '/' || path.back() == '\\');
}

std::string withTrailingSeparator(std::string_view path) {
    std::string out(path);
    if (out.empty()) return out;
    if (out.back() == '\\') {
        out.back() = '/';
    } else if (out.back() != '/') {
        out.push_back('/');
    }
    return out;
}

std::string PriceFileNameFor(const ProgramState& state, std::string_view ticker) {
    return state.Settings.DataPath + trimTrailingBlanks(ticker) + std::string(PriceFileExtension);
}

std::string PriceFileNameIn(std::string_view directory, std::string_view ticker) {
    std::string dir = withTrailingSeparator(directory);
    return dir + trimTrailingBlanks(ticker) + std::string(PriceFileExtension);
}

std::string StartupFilePath(const ProgramState& state) {
    const std::string& folder = state.SettingsDir.empty() ? state.StartDir : state.SettingsDir;
    if (folder.empty()) return std::string(StartupFileName);
    return withTrailingSeparator(folder) + std::string(StartupFileName);
}

std::string IndexFilePath(const ProgramState& state) {
    return state.Settings.DataPath + std::string(IndexFileName);
}
std::string OldIndexFilePath(const ProgramState& state) {
    return state.Settings.DataPath + std::string(OldIndexFileName);
}
std::string TempFilePath(const ProgramState& state) {
    return state.Settings.DataPath + std::string(TempFileName);
}

namespace {

// Closes a shared handle before it is named again. The close's own error is dropped: the handle
// is given a new name at once.
template <typename File>
void closeForBinding(File& file) {
    (void)file.close();
}

}  // namespace

void BindIndexFile(ProgramState& state) {
    closeForBinding(state.IndexFile);
    state.IndexFile.assign(IndexFilePath(state));
}

void BindPriceFile(ProgramState& state) {
    closeForBinding(state.PriceFile);
    state.PriceFile.assign(PriceFileNameFor(state, state.CurrentStock.Ticker));
}

}  // namespace vantrel
