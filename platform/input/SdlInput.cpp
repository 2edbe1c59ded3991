/*
 * Translates SDL events into calls on `Input`: touches and the left mouse button become fingers,
 * and SDL's key symbols become the game's key codes. Each event is passed on at once and nothing
 * is kept between calls. Mouse and touch share the same finger calls, told apart by the finger's
 * number.
 */
#include "platform/input/SdlInput.h"

#include "platform/input/Input.h"
#include "platform/runtime/Sdl.h"
#include "platform/runtime/Window.h"

#include <limits>

namespace nl {
namespace {

// Touch numbers are reduced to stay below this one, so no touch can pass for the mouse.
constexpr int MOUSE_FINGER = std::numeric_limits<int>::max();
constexpr int NO_KEY = 0;

int keyCodeOf(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) {
        // SDL names letter keys by their lower-case characters: SDLK_c lies 2 after SDLK_a and
        // gives 'C'.
        return 'A' + (key - SDLK_a);
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return KeyCode::ZERO + (key - SDLK_0);
    }
    switch (key) {
    case SDLK_BACKSPACE: return KeyCode::BACKSPACE;
    case SDLK_TAB: return KeyCode::TAB;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::ENTER;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return KeyCode::SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return KeyCode::CONTROL;
    case SDLK_ESCAPE: return KeyCode::ESCAPE;
    case SDLK_SPACE: return KeyCode::SPACE;
    case SDLK_END: return KeyCode::END;
    case SDLK_HOME: return KeyCode::HOME;
    case SDLK_LEFT: return KeyCode::LEFT;
    case SDLK_UP: return KeyCode::UP;
    case SDLK_RIGHT: return KeyCode::RIGHT;
    case SDLK_DOWN: return KeyCode::DOWN;
    case SDLK_DELETE: return KeyCode::DELETE;
    case SDLK_SEMICOLON: return KeyCode::SEMICOLON;
    case SDLK_AC_BACK: return KeyCode::BACK;
    case SDLK_MENU: return KeyCode::MENU;
    default: return NO_KEY;
    }
}

void feedFinger(const SDL_TouchFingerEvent& event, const Window& window, Input& input) {
    // A laptop's touchpad reports fingers too, but on no window.
    if (SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT) {
        return;
    }
    // SDL's finger numbers have 64 bits. Going through the unsigned type keeps the remainder from
    // being negative, so it cannot equal the -1 that `Input` uses for no finger: -1 becomes 3.
    const auto id = static_cast<int>(static_cast<Uint64>(event.fingerId) % MOUSE_FINGER);
    // SDL gives a finger's place as a fraction of the window: 0.5 across a width of 800 is 400.
    const Point at{static_cast<double>(event.x) * window.width(), static_cast<double>(event.y) * window.height()};
    if (event.type == SDL_FINGERDOWN) {
        input.fingerDown(id, at);
    } else if (event.type == SDL_FINGERUP) {
        input.fingerUp(id, at);
    } else {
        input.fingerMoved(id, at);
    }
}

template <class MouseEvent>
Point placeOf(const MouseEvent& event) {
    return {static_cast<double>(event.x), static_cast<double>(event.y)};
}

void feedButton(const SDL_MouseButtonEvent& event, Input& input) {
    if (event.button != SDL_BUTTON_LEFT) {
        return;
    }
    if (event.state == SDL_PRESSED) {
        input.fingerDown(MOUSE_FINGER, placeOf(event));
    } else {
        input.fingerUp(MOUSE_FINGER, placeOf(event));
    }
}

void feedKey(const SDL_KeyboardEvent& event, Input& input) {
    const int code = keyCodeOf(event.keysym.sym);
    // A key without a code is dropped here, yet the character it types still arrives by
    // SDL_TEXTINPUT.
    if (code == NO_KEY) {
        return;
    }
    if (event.state == SDL_PRESSED) {
        input.keyDown(code);
    } else {
        input.keyUp(code);
    }
}

} // namespace

void feedInput(const SDL_Event& event, const Window& window, Input& input) {
    switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: feedFinger(event.tfinger, window, input); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: feedButton(event.button, input); break;
    // The mouse also moves with no button held; `Input` ignores that, since the finger is then
    // neither down nor selecting.
    case SDL_MOUSEMOTION: input.fingerMoved(MOUSE_FINGER, placeOf(event.motion)); break;
    case SDL_MOUSEWHEEL: input.wheel(event.wheel.y); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: feedKey(event.key, input); break;
    case SDL_TEXTINPUT: input.text(event.text.text); break;
    default: break;
    }
}

} // namespace nl
