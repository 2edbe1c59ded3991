#pragma once

#include "code/gui/widgets/TapPanel.h"

namespace nl {

/// The title screen's front page: the game's name, the maker's mark and the ways in.
class TitleMenu : public TapPanel {
public:
    struct Actions {
        Action selectEpisode;
        Action loadGame;
        Action credits;
        Action logIn;
    };

    TitleMenu(std::string_view notice, const Actions& actions);

private:
    void drawName();
    void drawNotice(std::string_view notice);
    void drawMaker();
    void drawOption(int row, const std::string& text, Action action);
    void drawLogin(Action action);
};

} // namespace nl
