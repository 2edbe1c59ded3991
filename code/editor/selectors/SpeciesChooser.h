#pragma once

#include "platform/display/Container.h"

#include <functional>

namespace nl {

class Label;

/// A panel of every species' totem. The first tap on one names it and the second chooses it.
class SpeciesChooser : public Container {
public:
    explicit SpeciesChooser(std::function<void(int species)> onChosen);

    /// The totem of a row of `Bestiary::MONSTERS`.
    static std::shared_ptr<Node> icon(int species);

private:
    void tapSpecies(int species);

    std::function<void(int)> onChosen_;
    std::optional<int> selected_;
    std::shared_ptr<Label> selectedName_;
};

} // namespace nl
