#pragma once

#include "code/battle/TargetOffer.h"
#include "code/utils/TapMap.h"
#include "platform/display/Container.h"

#include <optional>

namespace nl {

class Battle;
class BattleBox;
struct Item;

/// The wheel on which a party member chooses what to do, and then on whom. A first tap selects a button and explains
/// it; a second acts. Commands.cpp holds what taps do, CommandsDrawing.cpp how it looks.
class Commands : public Container {
public:
    static constexpr int COMMAND_SIZE = 32;
    /// The regions of the buttons that cast on the whole party and on all foes.
    static constexpr std::string_view ALL_PARTY = "ALLP";
    static constexpr std::string_view ALL_FOES = "ALLF";

    /// The id of the skill whose tutorial is playing.
    static inline std::string SKILL_OVER;

    Commands(Battle& battle, StatsPtr member);

    /// With `remakeComs`, the buttons follow a change of equipment.
    void redraw(bool remakeComs = false);
    void tap(Point point);
    void update();
    /// Takes the wheel off the screen and out of the battle's `com`.
    void close();

    /// Where a button now is on the screen: "summon", "memento0" to "memento2", "potions", "wait", "menu", "potion_0"
    /// to "potion_5", "back", `ALL_PARTY` or `ALL_FOES`.
    std::optional<Rect> region(std::string_view button) const { return tapmap_.region(button); }
    /// Empty for none.
    const std::string& selname() const { return selname_; }
    /// What can be aimed at; none outside target mode.
    const std::optional<TargetOffer>& canTarget() const { return canTarget_; }

private:
    enum class Action { Summon, Memento, Potions, Wait, Menu, Bottle, Back };

    struct Button {
        std::string name;
        Action action;
        int column;
        int row;
        /// The equipment slot of a summon or a memento, or the number of a bottle.
        std::size_t place = 0;
    };

    void makeButtons();
    const Button* selected() const;
    const Item* itemOn(const Button& button) const;
    std::optional<Skill> skillOn(const Button& button) const;
    static std::string& bottleOn(const Button& button);

    bool tapBox(const BattleBox& box);
    void select(std::string button);
    void act(const Button& button);
    void showPotions(bool shown);
    void drink(std::string& bottle);
    bool startTutorial(const Skill& skill);
    void toggleTargetMode(const Skill& skill);
    void leaveTargetMode();
    void castOnSide(std::vector<StatsPtr> side);
    void cast(Skill skill, std::vector<StatsPtr> targets);

    void drawButton(const Button& button);
    std::shared_ptr<Node> iconFor(const Button& button) const;
    void drawCaption(const Button& button);
    void drawDetails(const Button& button);
    void drawTargets();
    void drawAllButton(std::string_view regionName, Point corner);
    void drawFlavours(const std::string& potion);
    void drawAbilities(const Item& totem);
    void drawDescription(const Skill& skill);

    Battle& battle_;
    StatsPtr member_;
    std::vector<Button> coms_;
    std::string selname_;
    bool potionsMode_ = false;
    std::optional<TargetOffer> canTarget_;
    TapMap tapmap_;
    std::vector<std::shared_ptr<Node>> allButtons_;
    /// The angle of target mode's pulse, in degrees.
    double glow_ = 0;
};

} // namespace nl
