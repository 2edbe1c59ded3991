#pragma once

#include "code/battle/SkillPopup.h"

#include <functional>
#include <string>

namespace nl {

class Bar;

/// The gauge that shows a member's integration with a species growing, and names the boon if that fills it.
class IntegrationPopup : public SkillPopup {
public:
    /// What one skill did for one member.
    struct Gain {
        std::string totem;
        int before = 0;
        int gained = 0;
    };

    /// `onBoon` runs at the moment when the boon is named.
    IntegrationPopup(const Gain& gain, Point centre, std::function<void()> onBoon);

    void update() override;

private:
    void nameBoon();

    std::string totem_;
    int goal_;
    std::function<void()> onBoon_;
    /// Null once the boon has taken its place.
    std::shared_ptr<Bar> bar_;
};

} // namespace nl
