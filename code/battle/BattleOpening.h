#pragma once

#include "code/utils/Ephemeral.h"

namespace nl {

/// The field's last picture, which swells and fades to reveal the battle.
class BattleOpening : public Ephemeral {
public:
    explicit BattleOpening(std::shared_ptr<Node> screenshot);

    void update() override;

private:
    int transCount_ = 0;
};

} // namespace nl
