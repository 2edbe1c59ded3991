#pragma once

#include "platform/display/Geometry.h"

#include <string>

namespace nl {

class Driver;

/// The fiddly things that a walkthrough takes for granted, done by taps on the menus and pop-ups.
class Errands {
public:
    explicit Errands(Driver& driver) : driver_(driver) {}

    /// With the bud's puzzle open: lays the three lines, and taps on into the paragon's battle.
    void solvePoem(const std::string& species);
    /// These three begin and end on the field.
    void equip(const std::string& member, int slot, const std::string& item);
    void brew(int bottle, const std::string& first, const std::string& second);
    void chat(int tile);

private:
    void chooseFromQuickMenu(const std::string& page);
    void leaveMenu();
    /// Drags the list that lies in that area until a label holding `text` is well inside it.
    void scrollTo(const std::string& text, const Rect& list);

    Driver& driver_;
};

} // namespace nl
