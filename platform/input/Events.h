#pragma once

#include "platform/display/Geometry.h"

namespace nl {

class Node;

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// One finger on the screen. Its points are in logical pixels.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Point position;
    Point previous;

    Point locationIn(const Node& space) const;
    /// How far the finger has come since its previous position.
    Point movementIn(const Node& space) const;
};

/// The keyboard's keys. Letters are their upper-case characters, and digits their characters.
struct KeyCode {
    static constexpr int BACKSPACE = 8, TAB = 9, ENTER = 13, SHIFT = 16, CONTROL = 17, ESCAPE = 27, SPACE = 32;
    static constexpr int END = 35, HOME = 36, LEFT = 37, UP = 38, RIGHT = 39, DOWN = 40, DELETE = 46;
    static constexpr int Q = 'Q', U = 'U', X = 'X', Y = 'Y', Z = 'Z';
    static constexpr int ZERO = '0', ONE = '1', TWO = '2', THREE = '3', FOUR = '4';
    static constexpr int FIVE = '5', SIX = '6', SEVEN = '7', EIGHT = '8', NINE = '9';
    static constexpr int SEMICOLON = 186;
    /// The device's own back and menu keys.
    static constexpr int BACK = 256, MENU = 257;
};

struct KeyEvent {
    int keyCode = 0;
    bool shift = false;
    bool control = false;
};

} // namespace nl
