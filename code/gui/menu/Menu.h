#pragma once

#include "code/gui/widgets/Panel.h"

#include <string_view>

namespace nl {

class MenuPage;
class MessageBar;

/// The in-game menu: one page at a time, between a title band and a message bar, over a blur of the field or the
/// battle that it was opened from.
class Menu : public Panel {
public:
    /// The open menu, or null.
    static inline Menu* SELF = nullptr;

    /// Takes its backdrop from the display as it is now, and starts at the status page.
    Menu();
    ~Menu() override;

    /// Replaces what the message bar shows.
    static void msg(std::string_view text = "", std::shared_ptr<Node> icon = nullptr);

    void setPage(std::shared_ptr<MenuPage> next);
    /// Returns to the battle or the field.
    void exit();

    void update() override;
    void tap(const Touch& touch) override;
    void touchDown(const Touch& touch) override;
    void touchUp(const Touch& touch) override;
    void touchMoved(const Touch& touch, Point by) override;
    void wheel(int notches) override;
    void keyDown(const KeyEvent& event) override;
    void back() override;

private:
    std::shared_ptr<MessageBar> messageBar_;
    std::shared_ptr<MenuPage> page_;
};

} // namespace nl
