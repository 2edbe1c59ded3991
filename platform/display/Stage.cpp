/*
 * Runs a frame in two halves: `step` changes the tree and `present` draws it. Touches come first,
 * then the clock, timers, animations and the root's update, so each works on what the earlier ones
 * left. Drawing and both captures refill the same `drawList_`, so what `batch` returns holds its
 * frame only until the next of them.
 */
#include "platform/display/Stage.h"

#include "platform/display/Renderer.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/FrameEnd.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Window.h"

#include <utility>

namespace nl {
namespace {

// Parents are collected before their children. A flattened container can be collected itself, but
// nothing beneath it is.
void collectAnimated(const Container& container, std::vector<std::shared_ptr<Node>>& found) {
    for (const auto& child : container.children()) {
        if (child->animated()) {
            found.push_back(child);
        }
        if (const Container* inner = child->asContainer(); inner != nullptr && !inner->isFlattened()) {
            collectAnimated(*inner, found);
        }
    }
}

} // namespace

Stage::Stage(Window& window, bool multitouch) : window_(window), input_(*this, multitouch) {}

Stage::~Stage() {
    root_.reset();
    endFrame();
}

void Stage::setRoot(std::shared_ptr<StageRoot> root) {
    root_ = std::move(root);
}

std::shared_ptr<Timer> Stage::every(double seconds, std::function<void()> tick) {
    // A short time can round to 0, and a countdown from there would pass below 0 without ticking,
    // so a period is at least one step.
    const int period = std::max(1, roundToInt(seconds * Clock::STEPS_PER_SECOND));
    auto timer = std::make_shared<Timer>(Timer{period, period, std::move(tick)});
    timers_.push_back(timer);
    return timer;
}

void Stage::step() {
    // Whatever the fingers did since the last frame, the program hears at its start, as one moment.
    input_.deliverTouches();
    Clock::step();
    stepTimers();
    advanceAnimations();
    root_->update();
    endFrame();
}

void Stage::stepTimers() {
    std::erase_if(timers_, [](const auto& timer) { return timer.expired(); });
    // A tick may call `every`, which grows `timers_`, so the loop walks a copy and a new timer
    // starts counting in the next step. The lock keeps a timer alive through its own tick.
    for (const auto& entry : std::vector(timers_)) {
        if (const auto timer = entry.lock(); timer && --timer->stepsLeft == 0) {
            timer->stepsLeft = timer->period;
            timer->tick();
        }
    }
}

void Stage::advanceAnimations() {
    collectAnimated(*root_, animated_);
    for (const auto& node : animated_) {
        // An earlier node's event may have taken this one off the stage.
        if (node->onStage()) {
            node->advance(Clock::STEP_SECONDS);
        }
    }
    animated_.clear();
}

const DrawList& Stage::batch() {
    drawList_.reset({0, 0, static_cast<double>(window_.width()), static_cast<double>(window_.height())});
    root_->render(drawList_, {});
    return drawList_;
}

void Stage::present() {
    window_.renderer().present(batch(), window_.width(), window_.height());
    // From the next frame on, so that this one is not held back.
    if (std::exchange(warmUpWanted_, false)) {
        window_.renderer().warmUp();
    }
}

Bitmap Stage::captureScreen() {
    return window_.renderer().capture(batch(), window_.width(), window_.height(), Pixel::opaque(0));
}

Bitmap Stage::capture(const Node& node, const Rect& area, Pixel background, double scale) {
    const auto side = [&](double length) { return std::clamp(toInt(std::ceil(length * scale)), 1, Bitmap::MAX_SIZE); };
    drawList_.reset({0, 0, area.width * scale, area.height * scale});
    // Moves the area's corner to the origin: at scale 2, an area starting at x = 10 is shifted by
    // -20, where 10 has been scaled to 20.
    node.paint(drawList_, {.transform = Transform::of({-area.x * scale, -area.y * scale}, scale, scale)});
    return window_.renderer().capture(drawList_, side(area.width), side(area.height), background);
}

} // namespace nl
