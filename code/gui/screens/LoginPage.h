#pragma once

#include "code/gui/widgets/TapPanel.h"

namespace nl {

enum class LoginResult;

/// The title screen's page on which the player logs in with an e-mail address.
class LoginPage : public TapPanel {
public:
    struct Actions {
        Action back;
        /// The player has read the last message.
        Action finish;
        /// The backend's player has changed. It is run even when the page has gone by then.
        Action loggedIn;
    };

    explicit LoginPage(Actions actions);

    void tap(const Touch& touch) override;

private:
    void drawFrame();
    void drawForm();
    void drawMessage(const std::string& loginMsg);
    void logIn(const std::string& address);
    void showAnswer(LoginResult result, const std::string& address);

    Actions actions_;
    bool tapToReturn_ = false;
};

} // namespace nl
