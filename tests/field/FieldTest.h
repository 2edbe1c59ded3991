#pragma once

#include "code/conv/Conversation.h"
#include "code/data/GameData.h"
#include "code/data/world/Room.h"
#include "code/field/Field.h"
#include "code/gui/widgets/Director.h"
#include "tests/support/WorldTest.h"

namespace nl {

/// What the field's own tests share.
class FieldTest : public WorldTest {
protected:
    static constexpr const char* PARTY_OF_FOUR = "corvin:0 deugan:0 meraeadyth:0 sylvia:0";

    /// A conversation of one line, which says its name.
    void say(const std::string& name) { world.conv(name, "<node words='" + name + "'/>"); }

    /// Ends the running conversation and answers its first line; empty when there is none.
    static std::string hear() {
        const auto conv = Field::SELF->conv;
        if (!conv) {
            return "";
        }
        conv->end();
        return conv->rootNode->nodes.front()->words;
    }

    static std::shared_ptr<NPC> figure(std::string_view id) { return Field::room->find<NPC>(id); }

    static std::vector<Tile> followerTiles() {
        std::vector<Tile> tiles;
        for (const auto& follower : Field::SELF->followers) {
            tiles.push_back(follower->coords);
        }
        return tiles;
    }

    /// How many frames pass until `done` holds.
    int framesUntil(const std::function<bool()>& done) {
        const int before = game().framesRun();
        EXPECT_TRUE(game().waitFor(done));
        return game().framesRun() - before;
    }
};

} // namespace nl
