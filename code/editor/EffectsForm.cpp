/*
 * Edits a private list of effects parsed from the particle library, and offers the whole list as
 * one XML file on saving. build draws the form from four pieces of state: the chosen effect, the
 * selected emitter, and whether the effect list or the picture chooser is open. Button actions
 * alter that state through changing, and nudgeEmitter does so through change. A selected emitter
 * must belong to the chosen effect; choose, tapEmitter and the add button keep it so.
 */
#include "code/editor/EffectsForm.h"

#include "code/editor/EditorButton.h"
#include "code/editor/EditorFiles.h"
#include "code/editor/EditorNotice.h"
#include "code/editor/EditorPalette.h"
#include "code/editor/EditorSelector.h"
#include "code/editor/EmitterFields.h"
#include "code/editor/InputLabel.h"
#include "code/pfx/ParticleEffect.h"
#include "code/utils/Assets.h"
#include "code/utils/Colour.h"
#include "code/utils/Key.h"
#include "code/utils/Screen.h"
#include "platform/display/Quad.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace nl {
namespace {

constexpr int NUM_PARTICLES = 17;

constexpr double STRIP_HEIGHT = 22;
constexpr double MARGIN = 5;
constexpr double SAVE_WIDTH = 40;
constexpr double CHOOSER_WIDTH = 80;
constexpr Rect EFFECT_NAME{120, 5, 60, InputLabel::HEIGHT};

constexpr Point EFFECT_PITCH{65, 17};
constexpr int EFFECTS_PER_COLUMN = 14;

// These are measured from the screen's top-right corner.
constexpr double EMITTER_STRIP_WIDTH = 60;
// At 50 wide and 55 from the right edge, a button has 5 to spare on both sides of the 60 wide
// strip.
constexpr Rect FIRST_EMITTER{-55, 27, 50};
constexpr double EMITTER_PITCH = 14;
constexpr double PANEL_WIDTH = 240;
constexpr Point PICTURE{-228, 40};
constexpr Rect EMITTER_NAME{-205, 42, 60, InputLabel::HEIGHT};
constexpr Point FIELDS{-195, 73};
/// Where the fields rise to, just below the emitter's name, when the screen is too short for them at `FIELDS`.
constexpr double FIELDS_RAISED_Y = 58;
constexpr double BOTTOM_MARGIN = 2;
constexpr Point FIRST_PICTURE{-230, 80};
constexpr Point PICTURE_PITCH{20, 20};
constexpr int PICTURES_PER_ROW = 8;

constexpr Rgb SELECTED_EMITTER = 0x5588EE;
constexpr Rgb OTHER_EMITTER = 0x989999;
constexpr double STRIP_OPACITY = 0.3;
constexpr double LIST_OPACITY = 0.8;
constexpr double EMITTER_STRIP_OPACITY = 0.1;
constexpr double PANEL_OPACITY = 0.2;

// Turns a place measured from the right edge into a screen position: x = -55 becomes W - 55, and y
// stays as it is.
Point fromRight(Point point) {
    return {Screen::W + point.x, point.y};
}

std::shared_ptr<Image> particlePicture(int f) {
    return Assets::guimg(fmt::format("particle{}", f));
}

} // namespace

EffectsForm::EffectsForm() {
    for (const XmlElement& element : ParticleEffect::DATABASE.children) {
        DATABASE.push_back(ParticleEffect::fromXML(element));
    }
}

void EffectsForm::build() {
    make<Quad>(0, 0, Screen::W, STRIP_HEIGHT, EditorPalette::SHADE, STRIP_OPACITY);
    make<EditorButton>(
        "Save", fromRight({-SAVE_WIDTH - MARGIN, MARGIN}), [this] { save(); }, SAVE_WIDTH);
    make<EditorButton>(current_ ? current_->name : "", Point{MARGIN, MARGIN},
                       changing([this] { selecting_ = !selecting_; }), CHOOSER_WIDTH);
    // With the list open, the name and emitter entries are not built at all, so none of them lies
    // under the veil.
    if (selecting_) {
        addEffectList();
        return;
    }
    if (!current_) {
        return;
    }
    make<InputLabel>("name:", current_->name, EFFECT_NAME);
    if (emitter_) {
        addEmitterPanel();
    }
    // This comes after the panel because the panel's 240 wide shade also spans the emitter strip;
    // built the other way round, the shade would cover the buttons.
    addEmitterList();
}

void EffectsForm::addEffectList() {
    // The veil takes the taps meant for what it covers, so that only a choice from the list closes it.
    make<Quad>(0, 0, Screen::W, Screen::H, EditorPalette::SHADE, LIST_OPACITY);
    // On the shortest screens a full column would leave the screen: its rows close up instead, down to touching.
    const double room = Screen::H - STRIP_HEIGHT - BOTTOM_MARGIN;
    const double rowPitch = std::floor(closedUpPitch(room, EFFECTS_PER_COLUMN, EditorButton::HEIGHT, EFFECT_PITCH.y));
    const auto place = [rowPitch](int index) {
        return Point{MARGIN, STRIP_HEIGHT} + inColumns(index, EFFECTS_PER_COLUMN, {EFFECT_PITCH.x, rowPitch});
    };
    const int count = static_cast<int>(DATABASE.size());
    for (int index = 0; index < count; ++index) {
        make<EditorButton>(DATABASE[index]->name, place(index), changing([this, index] { tapEffect(index); }));
    }
    // The button takes the slot after the last effect. The list and current_ then share the new
    // effect, so edits to it are saved without copying it back.
    make<EditorButton>("(add new)", place(count),
                       changing([this] { choose(DATABASE.emplace_back(std::make_shared<ParticleEffect>())); }));
}

// A plain tap chooses the effect. With Shift, a clone goes in before it and the list stays open:
// copying index 2 leaves the clone at 2 and the original at 3. The indices held by the old buttons
// are then out of date, so the list must be built again.
void EffectsForm::tapEffect(int index) {
    if (Key::isDown(Key::SHIFT)) {
        DATABASE.insert(DATABASE.begin() + index, DATABASE[index]->clone());
    } else {
        choose(DATABASE[index]);
    }
}

void EffectsForm::choose(std::shared_ptr<ParticleEffect> effect) {
    current_ = std::move(effect);
    // The old selection belongs to the effect being left, so it must not survive the switch.
    emitter_.reset();
    selecting_ = selectingParticle_ = false;
}

void EffectsForm::addEmitterList() {
    make<Quad>(Screen::W - EMITTER_STRIP_WIDTH, STRIP_HEIGHT, EMITTER_STRIP_WIDTH, Screen::H, EditorPalette::SHADE,
               EMITTER_STRIP_OPACITY);
    Point at = fromRight({FIRST_EMITTER.x, FIRST_EMITTER.y});
    // The position moves on with the index, so after the loop it is the free slot for the add
    // button: three emitters at 27, 41 and 55 put it at 69.
    for (int index = 0; index < std::ssize(current_->emitters); ++index, at.y += EMITTER_PITCH) {
        const auto& emitter = current_->emitters[index];
        make<EditorButton>(emitter->name, at, changing([this, index] { tapEmitter(index); }), FIRST_EMITTER.width,
                           emitter == emitter_ ? SELECTED_EMITTER : OTHER_EMITTER);
    }
    const auto append = [this] {
        emitter_ = std::make_shared<Emitter>();
        current_->addEmitter(emitter_);
    };
    make<EditorButton>("(add)", at, changing(append), FIRST_EMITTER.width, OTHER_EMITTER);
}

void EffectsForm::tapEmitter(int index) {
    auto& emitters = current_->emitters;
    // Holding a pointer of its own, not a reference into the vector, keeps the emitter valid for
    // the comparison after it has been removed.
    const auto tapped = emitters[index];
    if (Key::isDown(Key::SHIFT)) {
        current_->addEmitter(tapped->clone());
        // Brings the clone from the end of the vector to the tapped place and moves the rest
        // along: A B C with B copied goes from A B C B' to A B' B C. This counts on addEmitter
        // appending.
        std::rotate(emitters.begin() + index, emitters.end() - 1, emitters.end());
    } else if (Key::isDown(Key::CONTROL)) {
        current_->removeEmitter(*tapped);
        // Removing the selected emitter clears the selection; removing another leaves it alone.
        emitter_ = emitter_ == tapped ? nullptr : emitter_;
    } else {
        emitter_ = tapped;
    }
}

void EffectsForm::nudgeEmitter(int dir) {
    if (!emitter_) {
        return;
    }
    auto& emitters = current_->emitters;
    const auto index = std::ranges::find(emitters, emitter_) - emitters.begin();
    // At either end nothing moves and no change is recorded: the last of three has index 2, and 2
    // + 1 is not below 3.
    if (index + dir >= 0 && index + dir < std::ssize(emitters)) {
        change([&] { std::swap(emitters[index], emitters[index + dir]); });
    }
}

void EffectsForm::addEmitterPanel() {
    make<Quad>(Screen::W - PANEL_WIDTH, STRIP_HEIGHT, PANEL_WIDTH, Screen::H, EditorPalette::SHADE, PANEL_OPACITY);
    const auto toggle = changing([this] { selectingParticle_ = !selectingParticle_; });
    const auto picture = make<Tappable>(fromRight(PICTURE), toggle)->add(particlePicture(emitter_->f));
    picture->tint = Colour::fromDigits(emitter_->colour);
    picture->blend = emitter_->screen == 1 ? Blend::Screen : Blend::Normal;

    make<InputLabel>("", emitter_->name, EMITTER_NAME)->x += Screen::W;
    if (selectingParticle_) {
        addPictures();
    } else {
        // On the shortest screens the last rows would leave the screen: they rise and close up instead.
        const bool fits = FIELDS.y + EmitterFields::usualHeight() + BOTTOM_MARGIN <= Screen::H;
        // The usual height is 194, so the fields stay at 73 on screens at least 73 + 194 + 2 = 269
        // high. On lower ones they start at 58 and are given the height that remains above the
        // bottom margin.
        const Point at = fromRight({FIELDS.x, fits ? FIELDS.y : FIELDS_RAISED_Y});
        make<EmitterFields>(*emitter_, Screen::H - at.y - BOTTOM_MARGIN)->moveTo(at);
    }
}

void EffectsForm::addPictures() {
    // The index is both the picture's number and the value stored in the emitter, so pictures 0 to
    // 16 must all exist. With eight to a row they fill two rows and start a third.
    for (int f = 0; f < NUM_PARTICLES; ++f) {
        const auto take = [this, f] {
            emitter_->f = f;
            selectingParticle_ = false;
        };
        const Point at = fromRight(FIRST_PICTURE) + inRows(f, PICTURES_PER_ROW, PICTURE_PITCH);
        make<Tappable>(at, changing(take))->add(particlePicture(f));
    }
}

void EffectsForm::save() {
    // Has to come first, or text still in the entries would be missing from the file and from the
    // name check below.
    bake();
    XmlElement library("pfx");
    for (const auto& effect : DATABASE) {
        // One unfit name stops the whole save. The file is offered only after the loop, so a
        // refusal never leaves part of a library behind.
        if (!isXmlName(effect->name)) {
            EditorNotice::refuse(fmt::format(
                "Nothing was saved: \"{}\" cannot be an effect's name. Use letters, digits and _.", effect->name));
            return;
        }
        library.add(effect->toXML());
    }
    EditorFiles::offer(EditorFiles::EFFECTS, "pfx.xml", library);
}

} // namespace nl
