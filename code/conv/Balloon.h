#pragma once

#include "code/conv/Line.h"
#include "platform/display/Container.h"

#include <optional>

namespace nl {

class Label;

/// The box that one line is typed into, with its name bar and its tail. It lays itself out on the screen.
class Balloon : public Container {
public:
    static constexpr int WIDTH = 240;
    static constexpr int HEIGHT = 64;
    /// A line that is any wider, or has more rows, runs into the border or the small portrait.
    static constexpr int TEXT_ROOM = 220;
    static constexpr int TEXT_ROWS = 3;

    static constexpr Rgb CONV_BUBBLE = 0xEAE3DB;
    static constexpr Rgb CONV_BAR = 0xE1D4C5;
    static constexpr Rgb CONV_BORDER = 0x857464;

    struct Heading {
        std::string name;
        Sentiment glyph = Sentiment::NONE;
    };

    /// Whom the balloon points at.
    struct Anchor {
        Point point;
        bool facesWest = false;
        /// A battle puppet, over which a balloon with no room above stays at the top; a field figure has it below.
        bool inBattle = false;
    };

    /// `withPortrait` makes it wider, for a small portrait at the right.
    Balloon(const Line& line, const Heading& heading, bool withPortrait);

    /// One of these three places it, once.
    void placeBetweenPortraits(Speaker::Side side);
    void placeOver(const Anchor& anchor);
    /// With nobody to point at: in the corner away from the leader's tile.
    void placeAwayFrom(Point leaderTile);

    /// On top of the balloon, words and all; its clip keeps it inside the box.
    void addPortrait(std::shared_ptr<Node> portrait);

    void show(std::string_view typed);
    /// One frame of a deity's glow.
    void update();

private:
    struct Style {
        Rgb bubble;
        Rgb bar;
        Rgb border;
        Rgb nameText;
    };

    static Style styleOf(const Line& line);
    void drawBox();
    void drawHeading(const Heading& heading, bool divine);
    void makeTextLabels(const Line& line);
    void pointSideways(bool left);
    std::shared_ptr<Container> addTwoTone(std::string_view fill, std::string_view border, Rgb fillColour);
    std::shared_ptr<Container> addTail(Rgb fillColour);
    std::shared_ptr<Container> addBubbles();
    double keptOnScreen(double left) const;

    Style style_;
    double width_;
    bool thought_;
    std::shared_ptr<Label> showbox_;
    std::shared_ptr<Label> glowbox_;
};

} // namespace nl
