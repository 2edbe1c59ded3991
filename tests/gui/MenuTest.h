#pragma once

#include "code/battle/Model.h"
#include "code/data/Bestiary.h"
#include "code/data/GameData.h"
#include "code/field/Field.h"
#include "code/gui/menu/Menu.h"
#include "code/text/Label.h"
#include "code/utils/Screen.h"
#include "tests/support/WorldTest.h"
#include "tools/drive/BattlePlayer.h"

namespace nl {

/// A test of the in-game menu, with Corvin and Deugan in the party.
class MenuTest : public WorldTest {
protected:
    MenuTest() { world.party = "corvin:3 deugan:2"; }

    static Inventory& inventory() { return *GameData::inventory; }
    static Stats& corvin() { return *GameData::record("corvin"); }

    static void give(std::initializer_list<std::string_view> ids) {
        for (const std::string_view id : ids) {
            inventory().acquire(id);
        }
    }

    /// The puppets on the menu, from the back to the front.
    static std::vector<Model*> figures() {
        std::vector<Model*> found;
        Menu::SELF->forEachVisible([&found](Node& node) {
            if (auto* model = dynamic_cast<Model*>(&node)) {
                found.push_back(model);
            }
        });
        return found;
    }

    void openMenu() { play("tap-two 200 150\nwait 10\ntap-text Menu\nuntil Play time"); }

    void openMenuInBattle() {
        Field::SELF->startBattle({Bestiary::totem("MONSTER", true)});
        BattlePlayer(game()).choose("menu");
        game().until("Play time");
    }

    /// Taps the topmost label that holds each text, in turn.
    void tapOn(std::initializer_list<std::string_view> texts) {
        for (const std::string_view text : texts) {
            game().tapText(text);
        }
    }

    void tapBack() { game().tap({Screen::W - 16, Screen::H - 16}); }
    void tapBottle(int index) { game().tap({Screen::W / 2 - 90 + 36 * index, 47}); }
    bool shows(std::string_view text) { return game().shows(text); }
};

} // namespace nl
