#pragma once

#include "code/data/world/Episode.h"
#include "code/gui/widgets/TapPanel.h"

#include <span>

namespace nl {

/// The title screen's list of episodes, over a glimpse of the selected one that the preview episode provides.
class EpisodeList : public TapPanel {
public:
    /// `selected` is a row, or -1 for none.
    EpisodeList(std::span<const Episode::Summary> episodes, int selected, std::function<void(int row)> tapRow,
                Action back);

    void open() override;

private:
    void drawPreviewRoom();
    void drawCastFigure();
    void drawRow(int row);
    std::string hint() const;

    std::span<const Episode::Summary> episodes_;
    int selected_;
    std::function<void(int)> tapRow_;
    Action back_;
};

} // namespace nl
