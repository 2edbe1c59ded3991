#pragma once

#include "code/gui/widgets/Panel.h"

#include <array>

namespace nl {

class ParticleEffect;
struct Timer;

/// The opening of the first episode: three pages of figures and verse, then the game's name. It keeps time with its
/// music, not with the frames, and cannot be skipped.
class Intro : public Panel {
public:
    /// What the page is doing, frame by frame.
    enum class Fade { FirstLineIn, SecondLineIn, FirstLineOut, AllOut };

    Intro();

    void update() override;

private:
    void drawPage();
    void drawFigures();
    void drawVerse();
    void drawName();
    void applyDueEvent();
    void fadeVerse();
    void fadeName();

    std::size_t page_ = 0;
    std::size_t nextEvent_ = 0;
    Fade fade_ = Fade::FirstLineIn;
    int ticks_ = 0;
    std::shared_ptr<Timer> timer_;

    std::array<std::shared_ptr<Node>, 2> lines_;
    std::shared_ptr<Node> veil_;
    std::shared_ptr<ParticleEffect> flame_;
    std::shared_ptr<Node> gameName_;
};

} // namespace nl
