#pragma once

union SDL_Event;

namespace nl {

class Input;
class Window;

/// Passes on a touch, mouse, key or text event; any other is ignored. The left mouse button is a finger.
void feedInput(const SDL_Event& event, const Window& window, Input& input);

} // namespace nl
