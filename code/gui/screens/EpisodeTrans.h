#pragma once

#include "code/gui/widgets/TapPanel.h"

namespace nl {

/// The screen between episodes. It speaks of `Episode::currentNumber`.
class EpisodeTrans : public TapPanel {
public:
    enum class Kind {
        /// Names the episode, loads it meanwhile, and starts it.
        TitleCard,
        /// Offers to save before the next episode.
        EndOfEpisode,
        NoFurtherEpisode,
    };

    explicit EpisodeTrans(Kind kind = Kind::TitleCard);

    static void endEpisode();
    /// Goes on to the next episode's card, or says that there is none yet.
    static void nextEpisode();

    void tap(const Touch& touch) override;
    void update() override;

private:
    void drawTitleCard();
    void drawEndOfEpisode();
    void drawChoice(const std::string& region, std::string_view caption, double top, Action action);
    void drawNoFurtherEpisode();

    void save();
    void saved(bool onDisk);

    /// The frames for which a title card still shows.
    int wait_ = 0;
    bool saving_ = false;
};

} // namespace nl
