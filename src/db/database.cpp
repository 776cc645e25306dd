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

std::string PriceFileNameFor(std::string_view ticker) {
    return State().Settings.DataPath + trimTrailingBlanks(ticker) + std::string(PriceFileExtension);
}

std::string PriceFileNameIn(std::string_view directory, std::string_view ticker) {
    std::string dir = withTrailingSeparator(directory);
    return dir + trimTrailingBlanks(ticker) + std::string(PriceFileExtension);
}

std::string StartupFilePath() {
    const std::string& folder =
        State().SettingsDir.empty() ? State().StartDir : State().SettingsDir;
    if (folder.empty()) return std::string(StartupFileName);
    return withTrailingSeparator(folder) + std::string(StartupFileName);
}

std::string IndexFilePath() {
    return State().Settings.DataPath + std::string(IndexFileName);
}
std::string OldIndexFilePath() {
    return State().Settings.DataPath + std::string(OldIndexFileName);
}
std::string TempFilePath() {
    return State().Settings.DataPath + std::string(TempFileName);
}

namespace {

// Closes a shared handle before it is named again. Only the close's own error is dropped: a
// code left by earlier work stays pending for the command's check.
template <typename File>
void closeForBinding(File& file) {
    platform::KeepPendingCode keep;
    (void)file.close();
}

}  // namespace

void BindIndexFile() {
    closeForBinding(State().IndexFile);
    State().IndexFile.assign(IndexFilePath());
}

void BindPriceFile() {
    closeForBinding(State().PriceFile);
    State().PriceFile.assign(PriceFileNameFor(State().CurrentStock.Ticker));
}

}  // namespace vantrel
