#include "platform/runtime/MainLoop.h"

#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"
#include "platform/input/SdlInput.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Sdl.h"
#include "platform/runtime/Window.h"

#include <thread>
#include <utility>

namespace nl {
namespace {

using namespace std::chrono_literals;

constexpr auto STEP = std::chrono::nanoseconds(1s) / Clock::STEPS_PER_SECOND;
/// A step this nearly due runs now; otherwise a 60 Hz display would get two steps in some frames and none in others.
constexpr auto EARLY = 2ms;
/// After a longer stall the game slows down rather than rushing to catch up.
constexpr int MAX_STEPS_A_FRAME = 5;

/// A pointer may report many times a frame. Only its last place counts, so that a movement is that of a whole frame.
bool isOvertaken(const SDL_Event& event) {
    SDL_Event next;
    if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) != 1 || next.type != event.type) {
        return false;
    }
    return event.type == SDL_MOUSEMOTION ||
           (event.type == SDL_FINGERMOTION && next.tfinger.fingerId == event.tfinger.fingerId);
}

} // namespace

void MainLoop::run() {
    while (pumpEvents()) {
        advance();
    }
}

void MainLoop::advance() {
    if (!active_) {
        SDL_WaitEvent(nullptr);
    } else if (runDueSteps() > 0) {
        stage_.present();
    } else {
        std::this_thread::sleep_until(nextStep_);
    }
}

bool MainLoop::pumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (!isOvertaken(event)) {
            handle(event);
        }
    }
    return !closed_;
}

int MainLoop::runDueSteps() {
    const auto now = Time::now();
    int steps = 0;
    for (; nextStep_ <= now + EARLY && steps < MAX_STEPS_A_FRAME; ++steps) {
        stage_.step();
        nextStep_ += STEP;
    }
    nextStep_ = std::max(nextStep_, now);
    return steps;
}

void MainLoop::handle(const SDL_Event& event) {
    const auto windowEvent = event.type == SDL_WINDOWEVENT ? event.window.event : Uint8{SDL_WINDOWEVENT_NONE};
    if (event.type == SDL_QUIT) {
        closed_ = true;
    } else if (event.type == SDL_APP_WILLENTERBACKGROUND || windowEvent == SDL_WINDOWEVENT_MINIMIZED) {
        setActive(false);
    } else if (event.type == SDL_APP_DIDENTERFOREGROUND || windowEvent == SDL_WINDOWEVENT_RESTORED ||
               windowEvent == SDL_WINDOWEVENT_FOCUS_GAINED) {
        setActive(true);
    } else if (event.type == SDL_RENDER_DEVICE_RESET) {
        stage_.window().renderer().forgetTextures();
    } else {
        feedInput(event, stage_.window(), stage_.input());
    }
}

void MainLoop::setActive(bool active) {
    if (std::exchange(active_, active) == active) {
        return;
    }
    // The fingers that came before are heard before.
    stage_.input().deliverTouches();
    if (!active) {
        stage_.root().deactivate();
        return;
    }
    stage_.root().activate();
    for (const auto now = Time::now(); nextStep_ < now; nextStep_ += STEP) {
        stage_.stepTimers();
    }
}

} // namespace nl
