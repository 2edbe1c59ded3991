#pragma once

#include "code/editor/EditorForm.h"

namespace nl {

class Emitter;
class ParticleEffect;

/// Edits a copy of the particle library: its list of effects, and the emitters of the chosen one.
class EffectsForm : public EditorForm {
public:
    EffectsForm();

    /// Builds the panel again from the effects, after storing what the entries hold.
    void redrawGUI() { redraw(); }
    /// Stores what the entries hold into the effect and the emitter.
    void bake() const { commit(); }

    /// The effect being edited, or null.
    const std::shared_ptr<ParticleEffect>& current() const { return current_; }
    /// Swaps the selected emitter with the one before it (-1) or after it (+1), where there is one.
    void nudgeEmitter(int dir);

private:
    void build() override;

    void addEffectList();
    void tapEffect(int index);
    void choose(std::shared_ptr<ParticleEffect> effect);

    void addEmitterList();
    void tapEmitter(int index);
    void addEmitterPanel();
    void addPictures();

    void save();

    /// The copy of the library that is edited and saved; the game's own stays as it was loaded.
    std::vector<std::shared_ptr<ParticleEffect>> DATABASE;
    std::shared_ptr<ParticleEffect> current_;
    std::shared_ptr<Emitter> emitter_;
    /// Whether the list of effects is shown, and whether the pictures are shown in place of the emitter's fields.
    bool selecting_ = false;
    bool selectingParticle_ = false;
};

} // namespace nl
