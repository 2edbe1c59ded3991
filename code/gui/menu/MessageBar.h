#pragma once

#include "platform/display/Container.h"

#include <string_view>

namespace nl {

/// The strip along the bottom of the menu that explains whatever is selected.
class MessageBar : public Container {
public:
    static constexpr double HEIGHT = 33;

    MessageBar();

    /// `icon` may be null.
    void show(std::string_view text, std::shared_ptr<Node> icon);
};

} // namespace nl
