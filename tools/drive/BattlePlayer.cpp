/*
 * Turns names into taps on the battle screen. The static methods look up where a button or box is
 * at that moment; the others wait for their moment, tap there through the driver, and read the
 * battle's static state to see whether the game took it. Selecting is thus kept apart from
 * confirming, and a refusal becomes a DriveError.
 */
#include "tools/drive/BattlePlayer.h"

#include "code/battle/Battle.h"
#include "code/battle/BattleHud.h"
#include "code/battle/Commands.h"
#include "code/data/GameData.h"
#include "code/data/Item.h"
#include "code/gui/widgets/Director.h"
#include "code/utils/Screen.h"
#include "tools/drive/Driver.h"

#include <fmt/core.h>

namespace nl {
namespace {

bool inBattle() {
    return Battle::BATTLE_MODE && Director::SELF->panel == Battle::SELF;
}

/// The button of the actor's memento with that skill; any other name stands for itself.
std::string buttonNamed(std::string_view name) {
    // The number counts from the first memento slot: a match two slots after Slot::MEMENTO gives
    // "memento2".
    for (std::size_t slot = Slot::MEMENTO; slot < Slot::COUNT; ++slot) {
        const Item* memento = Item::find(Battle::actor->equip[slot]);
        if (memento && memento->skills.front() == name) {
            return fmt::format("memento{}", slot - Slot::MEMENTO);
        }
    }
    return std::string(name);
}

} // namespace

bool BattlePlayer::isPlayersTurn() {
    // The battle must be tested first, as the rest reads through Battle::SELF.
    return inBattle() && Battle::SELF->com && !Battle::SELF->conv && !Director::SELF->fader;
}

Point BattlePlayer::buttonAt(std::string_view button) {
    // Off turn there may be no wheel to ask, so that ends in the same error as an unknown button.
    const auto area = isPlayersTurn() ? Battle::SELF->com->region(buttonNamed(button)) : std::nullopt;
    if (!area) {
        throw DriveError(fmt::format("the command wheel does not offer {}", button));
    }
    return area->centre();
}

StatsPtr BattlePlayer::combatant(std::string_view whom) {
    if (GameData::inParty(whom)) {
        return GameData::record(whom);
    }
    for (std::size_t place = 0; place < Battle::foes.size(); ++place) {
        const StatsPtr& foe = Battle::foes[place];
        const bool named = foe->totemRefPure() == whom || foe->characterID() == whom;
        // With two foes of one species and the first calmed, the species finds the second, while
        // "foe0" still finds the first.
        if ((named && foe->alive()) || whom == fmt::format("foe{}", place)) {
            return foe;
        }
    }
    throw DriveError(fmt::format("{} is not in the battle", whom));
}

Point BattlePlayer::boxAt(std::string_view whom) {
    if (!inBattle()) {
        throw DriveError("no battle is shown");
    }
    return Battle::SELF->gui().boxOf(*combatant(whom))->area().centre();
}

void BattlePlayer::untilTurn() {
    if (!driver_.waitFor(isPlayersTurn)) {
        throw DriveError("no party member's turn came");
    }
}

void BattlePlayer::choose(std::string_view button) {
    untilTurn();
    // The first tap selects and the second confirms, so a button already selected gets just one.
    // The place is looked up anew for the second tap, since frames have passed.
    if (Battle::SELF->com->selname() != buttonNamed(button)) {
        driver_.tap(buttonAt(button));
    }
    driver_.tap(buttonAt(button));
}

void BattlePlayer::cast(std::string_view what, std::string_view whom) {
    choose(what);
    aimAt(whom);
}

void BattlePlayer::aimAt(std::string_view whom) {
    if (whom == "party" || whom == "foes") {
        driver_.tap(buttonAt(whom == "party" ? Commands::ALL_PARTY : Commands::ALL_FOES));
    } else {
        driver_.tap(boxAt(whom));
    }
    // A wheel still open after the tap's frames means that the cast was not taken.
    if (Battle::SELF->com) {
        throw DriveError(fmt::format("{} cannot be cast on {}", Battle::SELF->com->selname(), whom));
    }
}

void BattlePlayer::drink(int bottle) {
    // Opens the bottles; the next choose waits for the wheel again before it picks one.
    choose("potions");
    choose(fmt::format("potion_{}", bottle));
    if (Battle::SELF->com) {
        throw DriveError(fmt::format("bottle {} is empty", bottle));
    }
}

void BattlePlayer::react() {
    if (!driver_.waitFor([] { return inBattle() && Battle::SELF->canReact(); })) {
        throw DriveError("no reaction window opened");
    }
    driver_.tap({Screen::W / 2, Screen::H / 2});
}

} // namespace nl
