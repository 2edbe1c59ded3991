#pragma once

#include "code/gui/widgets/Panel.h"

namespace nl {

class EffectsForm;
class Model;
class World;

/// The particle editor's screen: a puppet on a battle backdrop to play effects on, under the form that edits them.
class PFXEditor : public Panel {
public:
    PFXEditor();

    void update() override;
    void tap(const Touch& touch) override;
    void keyDown(const KeyEvent& event) override;

private:
    void play();

    /// The backdrop is one of its rooms.
    std::shared_ptr<World> world_;
    std::shared_ptr<Model> puppet_;
    std::shared_ptr<Container> live_;
    std::shared_ptr<EffectsForm> form_;
};

} // namespace nl
