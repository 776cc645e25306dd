// The menu bar on the top screen line and its pull-down menus.
//
// Keys while the bar is not active: a shortcut key of any entry issues the entry's command
// without opening anything; Alt+the hot letter of a title opens that pull-down (a shortcut
// bound to the same Alt key wins, since the shortcut tables bind such keys to commands);
// cm::Menu (F10) opens the first pull-down; a click on a title opens it.
// Keys while active: Left/Right change pull-down, Up/Down/Home/End move the highlight,
// Enter or the hot letter chooses, Esc closes the pull-down (a second Esc leaves the bar),
// F10 leaves. A chosen entry's command is put back into the event queue, so it passes the
// application's event filter like any other command.
#pragma once

#include <memory>

#include "ui/menu.h"
#include "ui/view.h"

namespace vantrel::ui {

class MenuBox;

class MenuBar : public View {
  public:
    explicit MenuBar(const Rect& bounds);
    ~MenuBar() override;

    void setMenu(Menu menu);
    const Menu& menu() const { return menu_; }

    // Runs the bar modally with title `title` highlighted (and its pull-down open when
    // `open`); returns the chosen command, 0 when the user left without choosing.
    std::uint16_t activate(int title, bool open);

    bool active() const { return active_; }
    int selectedTitle() const { return sel_; }
    bool pulldownOpen() const { return open_; }
    int highlightedItem() const { return item_; }  // -1: none
    // The column where title i starts, and the title drawn at column x (-1: none).
    int titleX(int i) const;
    int titleAt(int x) const;
    // The entry whose shortcut key is k (nullptr: none).
    const MenuItem* findShortcut(KeyCode k) const;

    void draw() override;
    Palette getPalette() const override { return menuPalette(); }
    void handleEvent(Event& e) override;
    // While active: the highlighted entry's help context, else the highlighted pull-down's.
    std::uint16_t getHelpCtx() const override;
    std::uint16_t execute() override;
    void endModal(std::uint16_t command) override;

    // The pull-down the bar has highlighted (nullptr: none), which the open box shows.
    const Submenu* currentSubmenu() const { return current(); }

  private:
    void openBox();
    void closeBox();
    void step(Event& e);
    void stepKey(KeyCode k);
    void stepMouse(const Event& e);
    void moveItem(int delta);
    void firstItem();
    void lastItem();
    void choose(int item);
    int titleByHotKey(char c) const;
    const Submenu* current() const;

    Menu menu_;
    std::unique_ptr<MenuBox> box_;
    bool active_ = false;
    bool open_ = false;
    bool done_ = false;
    bool closeOnRelease_ = false;
    int sel_ = -1;
    int item_ = -1;
    std::uint16_t result_ = 0;
};

}  // namespace vantrel::ui
