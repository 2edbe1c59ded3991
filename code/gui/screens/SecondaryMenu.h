#pragma once

#include "code/field/FieldGui.h"
#include "code/utils/TapMap.h"

#include <array>

namespace nl {

class SaveScreen;

/// The field's quick menu: a strip of four buttons that slides down from the top edge. The buttons lie above its
/// origin, so its `y` is how far it has opened.
class SecondaryMenu : public QuickMenu {
public:
    /// While it is shown it takes all the touches.
    std::shared_ptr<SaveScreen> saveScreen;

    explicit SecondaryMenu(Field& field) : field_(field) {}

    void open();
    void close();
    void closeSaveScreen();

    void toggle() override;
    void update() override;
    void tap(const Touch& touch) override;
    void touchDown(const Touch& touch) override;
    void touchUp(const Touch& touch) override;
    void putAway() override;

private:
    struct Page {
        std::string_view name;
        void (SecondaryMenu::*choose)();
    };
    static const std::array<Page, 4> PAGES;

    void redraw();
    void drawButton(std::string_view page, double left);
    void slide();

    void openMenu();
    void openChat();
    void openSaveScreen();
    void quit();

    Field& field_;
    TapMap regions_;
    /// 1 while opening, -1 while closing, 0 at rest.
    int direction_ = 0;
};

} // namespace nl
