/*
 * Stacks a backdrop, a puppet, a layer of running effects and the editing form, and plays the
 * form's current effect on the puppet. A tap on the puppet and the space bar both lead to play.
 * The form is made last, so it lies on top and is searched first for taps.
 */
#include "code/editor/PFXEditor.h"

#include "code/battle/BattleBackground.h"
#include "code/battle/Model.h"
#include "code/data/Character.h"
#include "code/data/world/World.h"
#include "code/editor/EditorFiles.h"
#include "code/editor/EffectsForm.h"
#include "code/pfx/ParticleEffect.h"
#include "code/utils/Key.h"
#include "platform/runtime/Random.h"

namespace nl {
namespace {

constexpr int BACKDROP_TILESET = 6;
constexpr std::array<std::string_view, 2> VOLUNTEERS{"collie", "meraeadyth"};
constexpr Point PUPPET{84, 199};

} // namespace

PFXEditor::PFXEditor() : world_(World::loadEmbedded()) {
    make<BattleBackground>(BACKDROP_TILESET);

    const StatsPtr stats = Character::find(VOLUNTEERS.at(Random::below(VOLUNTEERS.size())))->toStats();
    puppet_ = make<Tappable>(Point{}, [this] { play(); })->make<Model>(stats, PUPPET.x, PUPPET.y, true, "idle");
    live_ = make<Container>();
    form_ = make<EffectsForm>();
    form_->redrawGUI();
}

void PFXEditor::update() {
    EditorFiles::update();
    Ephemeral::updateAll(*live_);
}

void PFXEditor::tap(const Touch& touch) {
    // The node hit may be a mere picture or label, so the tap goes to the nearest Tappable around
    // it.
    if (const auto responder = nearest<Tappable>(nodeAt(*this, touch.position))) {
        responder->tap(touch);
    }
}

void PFXEditor::keyDown(const KeyEvent& event) {
    if (event.keyCode == Key::SPACE) {
        play();
    } else if (event.keyCode == Key::UP || event.keyCode == Key::DOWN) {
        form_->nudgeEmitter(event.keyCode == Key::UP ? -1 : +1);
    }
}

void PFXEditor::play() {
    if (const auto& effect = form_->current()) {
        // Stores what was typed before cloning, so the effect plays with the latest values. The
        // clone is what runs, and the edited effect stays out of the live layer.
        form_->bake();
        live_->add(effect->clone(puppet_->target().x, puppet_->target().y));
        puppet_->animate("hit");
    }
}

} // namespace nl
