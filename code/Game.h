/*
 * Declares the Director that runs loading, frames and input for the whole program. While
 * `preloader_` is set, `update()` only loads; `finishLoading()` then drops it and opens the title.
 * From there a fade, a tip or the current panel takes the frame, in that order of precedence.
 */
#pragma once

#include "code/gui/widgets/Director.h"

namespace nl {

class Preloader;

/// The root of the display: it loads the data, runs the frame loop and routes input to the current screen.
class Game : public Director {
public:
    using EditorFactory = std::function<std::shared_ptr<Panel>()>;

    Game(const Platform& platform, EditorFactory makeEditor);

    void update() override;
    void activate() override;
    void deactivate() override;

    void touch(std::span<const Touch> touches) override;
    void keyDown(const KeyEvent& event) override;
    void keyUp(const KeyEvent& event) override;
    void wheel(int notches) override;

    void exitToTitle(std::string_view reason) override;
    void nextEpisode() override;
    void showEndOfEpisode() override;
    void showGameOver() override;
    void showMenu() override;
    void showEditor() override;
    void showTip(std::string_view code, bool noVisual) override;

private:
    void finishLoading();
    static void forgetTheGameLeft();

    void fingerDown(const Touch& touch);
    void fingerMoved(const Touch& touch);
    void fingerUp(const Touch& touch);

    // May be empty, in which case `showEditor()` does nothing.
    EditorFactory makeEditor_;
    // Null once loading is done, which is how `update()` tells the two phases apart.
    std::shared_ptr<Preloader> preloader_;
    std::shared_ptr<Timer> playClock_;
};

} // namespace nl
