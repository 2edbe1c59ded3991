#pragma once

#include "code/data/world/Episode.h"
#include "code/gui/widgets/Panel.h"

#include <span>

namespace nl {

class Image;

/// The first screen. It draws the backdrop and leads between its pages, each of which is a panel of its own.
class TitleScreen : public Panel {
public:
    /// The episode for which a slot is being chosen; 0 when the slots are shown for loading.
    static inline int selectingSlot = 0;

    /// The title's own words and buttons, which fade in from whatever opacity they are given.
    std::shared_ptr<Panel> fadeyBits;

    /// A `notice` tells the player why they are back here.
    explicit TitleScreen(std::string_view notice = "", std::span<const Episode::Summary> episodes = Episode::LIST);

    void open() override;
    void update() override;
    void tap(const Touch& touch) override { page_->tap(touch); }
    void touchDown(const Touch& touch) override { page_->touchDown(touch); }
    void touchUp(const Touch& touch) override { page_->touchUp(touch); }
    void back() override;

private:
    enum class Mode { MODE_TITLE, MODE_EPISODES, MODE_SAVESLOTS, MODE_CREDITS, MODE_LOGIN };
    using enum Mode;

    void show(Mode mode);
    /// `show`, in answer to a tap.
    void choose(Mode mode);
    void redraw();
    void drawBackdrop();
    std::shared_ptr<Panel> makePage();
    std::shared_ptr<Panel> makeMenu();
    std::shared_ptr<Panel> makeEpisodeList();
    std::shared_ptr<Panel> makeLoginPage();
    void tapEpisode(int row);
    void playerChanged();

    std::span<const Episode::Summary> episodes_;
    Mode mode_ = MODE_TITLE;
    /// The selected row of the episode list, which outlasts the list.
    int sel_ = -1;
    /// The emblem's angle, in degrees.
    double rot_ = 0;
    std::string notice_;
    std::shared_ptr<Image> emblem_;
    std::shared_ptr<Panel> page_;
};

} // namespace nl
