#pragma once

#include "code/data/Type.h"
#include "code/utils/Ephemeral.h"

namespace nl {

/// A number or a marker that bounces over a puppet and then fades.
class FloatyNumbers : public Ephemeral {
public:
    /// Good news for the player, or bad.
    enum class Style { NUM_HEAL, NUM_HARM };

    static std::shared_ptr<FloatyNumbers> miss();
    static std::shared_ptr<FloatyNumbers> number(int value, Sentiment sentiment, Style style);
    static std::shared_ptr<FloatyNumbers> mood(Sentiment sentiment);
    static std::shared_ptr<FloatyNumbers> runeShift(std::size_t axis, int steps);

    /// Centres it on a point, where it appears after `hide` frames.
    void place(Point centre, int hide);

    void update() override;

private:
    void bounce();

    int life_ = 60;
    int hide_ = 0;
    double restY_ = 0;
    double startSpeed_ = 3;
    double speed_ = startSpeed_;
};

} // namespace nl
