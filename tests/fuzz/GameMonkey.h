#pragma once

#include "tests/fuzz/Monkey.h"
#include "tools/drive/walkthrough/Routes.h"

#include <deque>

namespace nl {

/// A monkey that knows just enough of the game to get somewhere: it makes for things and rooms, in no order that the
/// story expects, and finds the command wheel's buttons.
class GameMonkey : public Monkey {
public:
    using Monkey::Monkey;

private:
    void act() override;
    Point target() const override;

    void planRoute();
    void followRoute();

    std::deque<Routes::Move> route_;
};

} // namespace nl
