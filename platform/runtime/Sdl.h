#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>

namespace nl {

struct SdlRelease {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
    void operator()(char* text) const { SDL_free(text); }
};

/// Owns something that SDL made. For the platform's source files only.
template <class Resource>
using SdlHandle = std::unique_ptr<Resource, SdlRelease>;

/// Takes ownership, or throws SDL's reason for having made nothing.
template <class Resource>
SdlHandle<Resource> sdlChecked(Resource* resource) {
    if (resource == nullptr) {
        throw std::runtime_error(SDL_GetError());
    }
    return SdlHandle<Resource>(resource);
}

/// Keeps one of SDL's subsystems running. Throws when it cannot start.
class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 flag) : flag_(flag) {
        if (SDL_InitSubSystem(flag) != 0) {
            throw std::runtime_error(SDL_GetError());
        }
    }
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem() { SDL_QuitSubSystem(flag_); }

private:
    Uint32 flag_;
};

} // namespace nl
