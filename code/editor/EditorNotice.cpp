/*
 * Adds the strip to the director's children, after removing any earlier one, and lets it time
 * itself out through `advance`.
 */
#include "code/editor/EditorNotice.h"

#include "code/gui/widgets/Director.h"
#include "code/text/Label.h"
#include "code/utils/Audio.h"
#include "code/utils/Screen.h"
#include "platform/display/Quad.h"
#include "platform/runtime/Log.h"

namespace nl {
namespace {

constexpr double SECONDS = 8;
constexpr double PADDING = 5;
constexpr Rgb STRIP = 0x8C2F2F;

} // namespace

void EditorNotice::refuse(std::string_view reason) {
    Log::error("{}", reason);
    Audio::sfx("error");
    // It lies above the screen rather than in it, where the next rebuild would take it away.
    for (const auto& shown : Children(Director::SELF->children())) {
        // The loop walks a copy of the children, since removal changes the list itself.
        if (dynamic_cast<EditorNotice*>(shown.get()) != nullptr) {
            shown->removeFromParent();
        }
    }
    Director::SELF->make<EditorNotice>(reason);
}

EditorNotice::EditorNotice(std::string_view text) {
    // Made first because its text decides how tall the strip is, but added after the box so that
    // it lies on top.
    const auto label = std::make_shared<Label>(text, PADDING, PADDING, Screen::W - 2 * PADDING, WHITE);
    const double tall = label->textHeight + 2 * PADDING;
    make<Quad>(0, 0, Screen::W, tall, STRIP);
    add(label);
    y = Screen::H - tall;
}

void EditorNotice::advance(double seconds) {
    secondsShown_ += seconds;
    if (secondsShown_ >= SECONDS) {
        removeFromParent();
    }
}

} // namespace nl
