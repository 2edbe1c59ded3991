#pragma once

#include "code/gui/widgets/TapPanel.h"

namespace nl {

/// The title screen's list of episodes, over a glimpse of the selected one that the preview episode provides.
class EpisodeList : public TapPanel {
public:
    /// `selected` is a row, or -1 for none.
    EpisodeList(int selected, std::function<void(int row)> tapRow, Action back);

    /// False for a row that only holds the place of an episode still to come.
    static bool exists(int row);

    void open() override;

private:
    void drawPreviewRoom();
    void drawCastFigure();
    void drawRow(int row);
    std::string hint() const;

    int selected_;
    std::function<void(int)> tapRow_;
    Action back_;
};

} // namespace nl
