#pragma once

#include "platform/display/Container.h"

#include <string_view>

namespace nl {

/// The box of advice that holds the whole game still. Tips asked for while it is open become its further pages.
class Tip : public Container {
public:
    /// Begins a battle tip's code; its key in `Encyclopaedia::BATTLE_TIPS` follows.
    static constexpr std::string_view BATTLE_PREFIX = "BATTLE:";
    /// Begins the flag of `GameData::cleared` that marks a tutorial tip as seen; its code follows.
    static constexpr std::string_view SEEN_PREFIX = "TIP_";

    /// The box, until it has faded out.
    static inline std::shared_ptr<Tip> tip;
    /// The codes of its pages.
    static inline std::vector<std::string> queue;
    static inline std::size_t page = 0;

    /// With `noVisual`, the tip is only marked as seen.
    static void show(std::string_view code, bool noVisual = false);
    /// Drops the box and its pages at once.
    static void dismiss();

    /// Turns the page, or after the last one closes the box.
    void tap();
    void update();

private:
    void redraw();

    int fading_ = 0;
};

} // namespace nl
