// The file selection dialog: a name line for a file name or a wildcard pattern, the sorted
// lists of matching files and of subdirectories, "~O~K" and "~C~ancel". Browsing changes the
// current directory; the one current before the dialog opened is made current again at the end.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/dialog.h"
#include "ui/string_collection.h"

namespace vantrel {

class FileNameInputLine;
class LabelledListBox;

// Whether the file list lets the user mark several files (Space marks and unmarks).
enum class FileChoice { One, Several };

class FileDialog : public ui::Dialog {
  public:
    // The help topic of the dialog.
    static constexpr std::uint16_t HelpContext = 40;  // after the menu entries' topics

    // pattern: a wildcard pattern, optionally with a directory in front ("*.*", "/data/*.TXT").
    // With FileChoice::Several, Space in the file list marks and unmarks files, in any folder
    // browsed.
    FileDialog(const std::string& pattern, std::string title, FileChoice choice = FileChoice::One);
    ~FileDialog() override;  // makes the directory current at creation current again

    void handleEvent(ui::Event& e) override;

    // The name chosen so far, as typed or listed ("" before a choice).
    const std::string& fileName() const { return fileName_; }
    const std::string& mask() const { return mask_; }
    const ui::StringCollection& fileItems() const { return *fileItems_; }
    const ui::StringCollection& dirItems() const { return *dirItems_; }
    FileNameInputLine& nameLine() { return *nameLine_; }
    LabelledListBox& fileList() { return *fileListBox_; }
    LabelledListBox& dirList() { return *dirListBox_; }

    // The answer for the way the dialog ended: "" after Cancel, else the chosen name as a full
    // path against the browsing directory (the directory itself, ending with "/", when nothing
    // was chosen).
    std::string answer(std::uint16_t endCommand) const;
    // With marking: the marked files as full paths in the order they were marked, else the
    // chosen one; nothing after Cancel, or when no file was marked or chosen.
    std::vector<std::string> answers(std::uint16_t endCommand) const;
    const std::vector<std::string>& marked() const { return marked_; }

  private:
    void fillLists();
    void sendNewLists();
    void enterDirectory(const std::string& path);
    void patternEntered();
    // What "~O~K" takes when no name was chosen yet: a plain name in the name line, or the
    // file list's line when the file list was the last of the three that had the focus.
    void takeNameForOk();

    std::string fileName_;
    std::string savedDir_;
    std::string mask_;
    std::unique_ptr<ui::StringCollection> fileItems_;
    std::unique_ptr<ui::StringCollection> dirItems_;
    FileNameInputLine* nameLine_ = nullptr;
    LabelledListBox* fileListBox_ = nullptr;
    LabelledListBox* dirListBox_ = nullptr;
    ui::View* lastInput_ = nullptr;
    std::vector<std::string> marked_;  // full paths
};

// Lets the user pick a file; answers its full path, "" when cancelled, or the browsing
// directory ending with "/" when "~O~K" was pressed with nothing chosen.
// It runs on app's desktop (nothing chosen without an application).
std::string ChooseFile(ui::Application* app, const std::string& pattern, const std::string& title);
// The same with marking: the files chosen, none when cancelled.
std::vector<std::string> ChooseFiles(ui::Application* app, const std::string& pattern,
                                     const std::string& title);

}  // namespace vantrel
