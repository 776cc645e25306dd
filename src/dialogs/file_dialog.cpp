// FileDialog and ChooseFile.
#include "dialogs/file_dialog.h"

#include <algorithm>

#include "dialogs/dialog_button.h"
#include "dialogs/dialog_commands.h"
#include "dialogs/file_name_check.h"
#include "dialogs/labelled_input_line.h"
#include "dialogs/labelled_list_box.h"
#include "platform/directory.h"
#include "platform/io_result.h"
#include "ui/application.h"
#include "ui/static_text.h"

namespace vantrel {
namespace {

// Lets the user browse directories and pick a file, moving the current directory along while
// browsing. The controls report choices as broadcasts, which handleEvent turns either into a new
// directory or mask with refilled lists, or into a stored fileName_ and a queued OK command.
// answer expands fileName_ against the current directory, so it has to run before the destructor
// goes back to savedDir_; ChooseFile keeps that order.
constexpr std::size_t kDirCapacity = 50;
constexpr std::size_t kFileCapacity = 300;

struct SplitPath {
    std::string directory;  // up to and with the last "/", or ""
    std::string name;
};

SplitPath splitPath(const std::string& path) {
    const std::size_t slash = path.rfind(platform::DirSeparator);
    if (slash == std::string::npos) return {{}, path};
    return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

bool hasWildcard(const std::string& s) {
    return s.find_first_of("*?") != std::string::npos;
}

// Makes `path` current; false when it cannot be entered.
bool enter(const std::string& path) {
    if (platform::changeDirectory(path)) return true;
    return false;
}

}  // namespace

FileDialog::FileDialog(const std::string& pattern, std::string title, FileChoice choice)
    : ui::Dialog(ui::Rect(12, 4, 68, 19), std::move(title)) {
    setOption(ui::Option::Selectable);
    savedDir_ = platform::currentDirectory();
    SplitPath parts = splitPath(pattern);
    mask_ = parts.name;
    if (!parts.directory.empty()) enter(parts.directory);
    fillLists();

    nameLine_ = add<FileNameInputLine>(ui::Rect(5, 2, 45, 4), ui::InputLine::MaxLimit, "~N~ame:");
    fileListBox_ = add<LabelledListBox>(ui::Rect(5, 5, 20, 13), "~F~ile:", fileItems_.get(),
                                        cmFileChosen, cmNewFileList);
    dirListBox_ = add<LabelledListBox>(ui::Rect(23, 5, 38, 13), "~D~irectory:", dirItems_.get(),
                                       cmDirectoryChosen, cmNewFileList);
    fileListBox_->listBox().setKeepLineEnds(true);
    dirListBox_->listBox().setKeepLineEnds(true);
    add<DialogButton>(ui::Rect(41, 5, 53, 8), "~O~K", ui::cm::OK, ui::ButtonFlag::Default);
    add<DialogButton>(ui::Rect(41, 9, 53, 12), "~C~ancel", ui::cm::Cancel, ui::ButtonFlag::Normal);
    if (choice == FileChoice::Several) {
        add<ui::StaticText>(ui::Rect(5, 13, 53, 14), "Space marks several files");
        fileListBox_->listBox().setMarking(
            [this](const std::string& name) {
                const std::string path = platform::expandPath(name);
                auto it = std::find(marked_.begin(), marked_.end(), path);
                if (it == marked_.end())
                    marked_.push_back(path);
                else
                    marked_.erase(it);
            },
            [this](const std::string& name) {
                return !marked_.empty() && std::find(marked_.begin(), marked_.end(),
                                                     platform::expandPath(name)) != marked_.end();
            });
    }
    nameLine_->setText(mask_);
    focusChild(nameLine_);
    lastInput_ = nameLine_;
}

FileDialog::~FileDialog() {
    enter(savedDir_);
}

void FileDialog::fillLists() {
    auto files = std::make_unique<ui::StringCollection>(ui::CollectionOrder::Sorted, kFileCapacity);
    auto dirs = std::make_unique<ui::StringCollection>(ui::CollectionOrder::Sorted, kDirCapacity);
    // One pass over the directory, already in byte order, so every insertion lands at the end.
    for (const platform::DirEntry& entry :
         platform::findFiles(".", "*", platform::SearchKind::Both)) {
        if (entry.isDirectory) {
            dirs->insert(entry.name);
        } else if (platform::matchesWildcard(entry.name, mask_)) {
            files->insert(entry.name);
        }
    }
    if (platform::currentDirectory() != "/") dirs->insert("..");
    fileItems_.swap(files);
    dirItems_.swap(dirs);
    // The lists shown until now are `files` and `dirs`: they stay alive until the controls
    // have been given the new ones.
    if (fileListBox_) {
        ui::Event f = ui::Event::broadcast(cmNewFileList, fileItems_.get());
        fileListBox_->handleEvent(f);
        ui::Event d = ui::Event::broadcast(cmNewFileList, dirItems_.get());
        dirListBox_->handleEvent(d);
    }
}

void FileDialog::enterDirectory(const std::string& path) {
    if (enter(path)) fillLists();
}

void FileDialog::patternEntered() {
    SplitPath parts = splitPath(platform::expandPath(nameLine_->text()));
    // A typed path ending in "/" has no name part and keeps the present mask: "/data/" under
    // "*.TXT" lists the "*.TXT" files of "/data".
    std::string p = parts.name.empty() ? mask_ : parts.name;
    if (!hasWildcard(p)) return;
    mask_ = p;
    std::string dir = parts.directory;
    if (dir.size() > 1) dir.pop_back();  // the root keeps its "/"
    if (!enter(dir)) return;
    fillLists();
    // The directory part is current by now, so the line keeps the pattern alone.
    nameLine_->setText(p);
}

void FileDialog::takeNameForOk() {
    if (lastInput_ == nameLine_) {
        const std::string& typed = nameLine_->text();
        // With a pattern such as "*.*" still in the line, fileName_ stays empty and answer gives
        // the directory itself.
        if (IsValidFileName(typed) && !IsFilePattern(typed)) fileName_ = typed;
    } else if (lastInput_ == fileListBox_ && !fileItems_->empty()) {
        fileName_ = fileListBox_->listBox().selectedText();
    }
}

void FileDialog::handleEvent(ui::Event& e) {
    // Noted before the event is handled, because a click on a button moves the focus to it and
    // current() then no longer tells which input was used last. The directory list counts too:
    // after it, OK takes no name.
    if (ui::View* c = current(); c == nameLine_ || c == fileListBox_ || c == dirListBox_)
        lastInput_ = c;
    // This comes before the base class sees the command, which can end the modal run there. A name
    // stored by cmFileChosen is kept.
    if (e.what == ui::EventKind::Command && e.message.command == ui::cm::OK && fileName_.empty())
        takeNameForOk();
    ui::Dialog::handleEvent(e);
    if (e.what != ui::EventKind::Broadcast) return;
    switch (e.message.command) {
        case cmFileChosen: {
            // Copied because the pointer leads to text held by a control, which setText or a new
            // list can change.
            const std::string name = *static_cast<const std::string*>(e.message.info);
            e.clear();
            // A directory's name typed without its final "/" opens it rather than being
            // answered as a file that cannot be read.
            if (platform::directoryExists(name)) {
                enterDirectory(name);
                nameLine_->setText(mask_);
                return;
            }
            fileName_ = name;
            // fileName_ is set before this command comes round, so takeNameForOk does not replace
            // it.
            putEvent(ui::Event::command(ui::cm::OK));
            return;
        }
        case cmDirectoryChosen: {
            std::string line = *static_cast<const std::string*>(e.message.info);
            e.clear();
            // A drive line's brackets go; a folder whose own name holds them keeps them.
            if (!platform::directoryExists(line)) {
                std::erase(line, '[');
                std::erase(line, ']');
            }
            if (!line.empty()) enterDirectory(line);
            return;
        }
        case cmPatternEntered:
            patternEntered();
            e.clear();
            return;
        default:
            return;
    }
}

std::string FileDialog::answer(std::uint16_t endCommand) const {
    if (endCommand == ui::cm::Cancel) return {};
    return platform::expandPath(fileName_);
}

std::vector<std::string> FileDialog::answers(std::uint16_t endCommand) const {
    if (endCommand == ui::cm::Cancel) return {};
    // Marked files are the answer however the dialog was ended (Enter on a line included).
    if (!marked_.empty()) return marked_;
    const std::string chosen = answer(endCommand);
    if (chosen.empty() || chosen.back() == platform::DirSeparator) return {};
    return {chosen};
}

std::vector<std::string> ChooseFiles(ui::Application* app, const std::string& pattern,
                                     const std::string& title) {
    if (!app) return {};
    FileDialog dialog(pattern, title, FileChoice::Several);
    dialog.setHelpCtx(FileDialog::HelpContext);
    const std::uint16_t end = app->execDialog(dialog);
    return dialog.answers(end);
}

std::string ChooseFile(ui::Application* app, const std::string& pattern, const std::string& title) {
    if (!app) return {};
    FileDialog dialog(pattern, title);
    dialog.setHelpCtx(FileDialog::HelpContext);
    const std::uint16_t end = app->execDialog(dialog);
    return dialog.answer(end);
}

}  // namespace vantrel
