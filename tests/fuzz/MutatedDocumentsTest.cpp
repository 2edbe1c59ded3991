/*
 * Feeds altered worlds, episodes, scripts, saves, particle effects and puppets to the running game
 * and then plays with whatever was accepted. The tests that need the field go through start(),
 * which returns to the title, loads a world and an episode, and begins a new game. After that,
 * helpers visit things, hear conversations, start battles or open the menu, and a GameMonkey adds
 * random input. Any of these can take the game off the field, so the helpers check its state
 * before they act and do nothing if it does not fit. A refusal is an accepted outcome as long as
 * its message names the file.
 */
#include "code/battle/Battle.h"
#include "code/battle/Model.h"
#include "code/conv/Conversation.h"
#include "code/data/Bestiary.h"
#include "code/data/Character.h"
#include "code/data/Item.h"
#include "code/data/Potion.h"
#include "code/data/SaveDocument.h"
#include "code/data/world/Episode.h"
#include "code/data/world/Room.h"
#include "code/data/world/World.h"
#include "code/field/Field.h"
#include "code/gui/widgets/Director.h"
#include "code/pfx/ParticleEffect.h"
#include "platform/assets/AssetManager.h"
#include "platform/skeleton/Skeleton.h"
#include "tests/fuzz/Excerpt.h"
#include "tests/fuzz/FuzzTest.h"
#include "tests/fuzz/GameMonkey.h"
#include "tests/fuzz/Improviser.h"
#include "tests/fuzz/Mutants.h"
#include "tests/support/Chance.h"
#include "tests/support/Paths.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace nl {
namespace {

using Json = nlohmann::json;

constexpr int GLANCE = 30;
constexpr int LONGEST_SCENE = 200;
constexpr auto EMPTY_PUPPET = R"({"bones":[],"slots":[],"skins":{},"animations":{}})";

XmlElement shipped(const std::string& file) {
    return parseXml(readFile(sourceDir() / file));
}

// Says nothing of whether the party is free to act; callers that need this ask separately.
bool isOnField() {
    return Director::SELF->panel == Field::SELF && !Director::SELF->fader;
}

/// Each round loads one faulty document as the game would, and uses it unless it is refused with a message.
class MutatedDocuments : public FuzzTest {
protected:
    // Must stay ahead of wholeEpisode, whose initialiser uses it, because members are initialised
    // in the order of their declaration.
    const std::string episodeName = fmt::format("Episode {}", episodeNumber());
    const XmlElement wholeWorld = shipped("episodes/xml/WORLD.xml");
    const XmlElement wholeEpisode = shipped("episodes/xml/" + episodeName + ".xml");

    MutatedDocuments() { mayMissAssets = true; }

    /// Takes the place of the file of that name. False when the loader refuses it.
    bool load(const std::string& file, std::string_view text) {
        // Each document has a folder named after it, as in "in play/WORLD.xml/WORLD.xml", so that
        // it can be put in the queue by itself.
        const std::filesystem::path folder = options.data / "in play" / file;
        create_directories(folder);
        writeFile(folder / file, text);
        try {
            Director::assets->enqueue(folder);
            Director::assets->loadFor(1);
            // Reached when the loader throws nothing. An exception other than FileError does not
            // count as a refusal and leaves the function.
            return true;
        } catch (const FileError& refusal) {
            EXPECT_THAT(refusal.what(), testing::HasSubstr(file));
            // The game would have stopped here; this run goes on, so the loader must get past the file.
            writeFile(folder / file, file.ends_with(".xml") ? "<none/>" : EMPTY_PUPPET);
            Director::assets->loadFor(1);
            return false;
        }
    }

    bool start(const std::string& world, const std::string& episode) {
        quitToTitle();
        // A refused world ends the attempt before the episode is tried.
        if (!load("WORLD.xml", world) || !load(episodeName + ".xml", episode)) {
            return false;
        }
        // The episode is loaded from the documents put in place above, so this has to come after
        // both loads.
        Field::loadEpisode(episodeNumber());
        GameData::currentSlot = 0;
        GameData::newGame();
        // A random stage of the plot from 0 to 15, set after newGame() and before the field
        // starts.
        GameData::cleared.set("PLOT", Random::below(16));
        return Field::start();
    }

    bool startSoundExcerpt() {
        const Excerpt excerpt = Excerpt::atRandom(wholeWorld, wholeEpisode);
        return start(writeXml(excerpt.world), writeXml(excerpt.episode));
    }

    void monkeyAround(int frames) {
        GameMonkey(game()).play(frames);
        // Draws once more, so that the state the monkey left behind is drawn at least once.
        game().stage().batch();
    }

    void skipThroughScene() {
        // Held in a local, so the wait is for this very scene even if the field has gone on to
        // another. It gives up after LONGEST_SCENE frames.
        if (const auto scene = Field::SELF->conv) {
            scene->skipping = true;
            game().waitFor([&] { return !scene->alive; }, LONGEST_SCENE);
        }
    }

    void visitRoomAndThings() {
        const auto room = anyOf(Field::world->allRooms());
        // Lands on the tile of one of the room's things, or on the zero tile if it has none.
        Field::SELF->warp(room, room->things.empty() ? Tile{} : anyOf(room->things)->coords, {}, Field::INSTANT);
        // The condition is checked before each try, since the previous one may have begun a battle
        // or a fade.
        for (int tries = 0; tries < 3 && isOnField(); ++tries) {
            const auto thing = anyOf(Field::room->things);
            // Talking is the fallback for a thing whose interact() returns false.
            if (Field::SELF->partyIsFree() && !thing->interact()) {
                Field::SELF->talk(thing);
            }
            skipThroughScene();
        }
        monkeyAround(GLANCE);
    }

    void hearConversations() {
        for (int tries = 0; tries < 4 && isOnField() && !Field::episode->convs.empty(); ++tries) {
            if (Field::frozen == 0 && !Field::SELF->popup) {
                // Plays a clone, as the same conversation may be drawn again in a later try.
                Field::SELF->talk(anyOf(Field::room->things), anyOf(Field::episode->convs)->clone());
            }
            // Runs even when no new conversation could start, so that a scene in progress gets its
            // chance to finish.
            skipThroughScene();
        }
    }

    void startSomeBattle() {
        if (isOnField() && Field::SELF->partyIsFree() && !Field::episode->encounters.empty()) {
            Field::SELF->startBattle(anyOf(Field::episode->encounters).execute(false));
        }
    }

    static void openMenu() {
        if (isOnField() && Field::SELF->partyIsFree()) {
            Field::SELF->openMenu();
        }
    }

    /// One in which every part of the document is filled.
    Json wellFilledSave() {
        // Even an unaltered excerpt may fail to start, so new ones are drawn until one does.
        while (!startSoundExcerpt()) {
        }
        for (const Stats& species : std::span(Bestiary::MONSTERS).first(3)) {
            GameData::inventory->acquire(species.totemRef, 3);
            GameData::inventory->acquire(anyOf(Item::LIST).id);
            // The slot is drawn at random, so a later potion can replace an earlier one.
            anyOf(GameData::inventory->potions) = Potion::brew(species.totemRef, anyOf(Bestiary::MONSTERS).totemRef);
            GameData::addToEncyclopaedia("bestiary:" + species.totemRef);
            GameData::increaseIntegration(*GameData::getAlly(0), species.totemRef, 100);
        }
        // Adds whatever the conversations leave behind in the game's state.
        hearConversations();
        return GameData::toDocument().value_or(SaveDocument()).toJson();
    }
};

TEST_P(MutatedDocuments, Worlds) {
    playRounds(40, [&] {
        const Excerpt excerpt = Excerpt::atRandom(wholeWorld, wholeEpisode);
        // The episode is left sound, so a fault that shows up here comes from the world.
        if (start(mutantOf(excerpt.world), writeXml(excerpt.episode))) {
            visitRoomAndThings();
            if (oneIn(8)) {
                startSomeBattle();
                monkeyAround(GLANCE);
            }
        }
    });
}

TEST_P(MutatedDocuments, Episodes) {
    playRounds(40, [&] {
        const Excerpt excerpt = Excerpt::atRandom(wholeWorld, wholeEpisode);
        if (start(writeXml(excerpt.world), mutantOf(excerpt.episode))) {
            // Either the room's things or the conversations, not both, before the monkey takes
            // over.
            oneIn(2) ? visitRoomAndThings() : hearConversations();
            if (oneIn(8)) {
                startSomeBattle();
            }
            // One round in eight lasts 600 frames, the others 30.
            monkeyAround(oneIn(8) ? 20 * GLANCE : GLANCE);
        }
    });
}

TEST_P(MutatedDocuments, Scripts) {
    playRounds(30, [&] {
        Excerpt excerpt = Excerpt::atRandom(wholeWorld, wholeEpisode);
        // Both documents stay well formed here; it is the commands in the conversations that make
        // trouble.
        Improviser::rewrite(excerpt.episode);
        if (start(writeXml(excerpt.world), writeXml(excerpt.episode))) {
            hearConversations();
            if (oneIn(4)) {
                startSomeBattle();
            } else if (oneIn(3)) {
                openMenu();
            }
            // A battle may also have come from a command in a conversation, so the mode is asked
            // for instead of remembered.
            monkeyAround(Battle::BATTLE_MODE ? 20 * GLANCE : 3 * GLANCE);
        }
    });
}

TEST_P(MutatedDocuments, Saves) {
    Json save;
    playRounds(40, [&] {
        // Filling a save takes a whole started episode, so one is kept for about twenty rounds and
        // mutated afresh in each.
        if (save.is_null() || oneIn(20)) {
            save = wellFilledSave();
        }
        // wellFilledSave() leaves a game in progress, while resume() goes through the title
        // screen.
        quitToTitle();
        const std::string mutant = mutantOf(save);
        // Written before the save is tried, so that the text is on disk if the round ends the
        // process.
        writeFile(scratch() / "save.json", mutant);
        if (resume(mutant)) {
            if (oneIn(3)) {
                startSomeBattle();
                monkeyAround(10 * GLANCE);
            } else {
                openMenu();
            }
            monkeyAround(2 * GLANCE);
        }
    });
}

TEST_P(MutatedDocuments, Particles) {
    const XmlElement library = shipped("media/include/pfx.xml");
    playRounds(100, [&] {
        // A library with a single effect, so that the faults all fall on the one that is played.
        XmlElement part(library.name);
        part.add(anyOf(library.children));
        if (!load("pfx.xml", mutantOf(part))) {
            // Ends this round, not the test.
            return;
        }
        ParticleEffect::DATABASE = Director::assets->xml("pfx").value_or(XmlElement());
        // Asks for the effect by its original name, which the mutant may have changed or dropped.
        const auto effect = Director::SELF->add(ParticleEffect::create(part.children.front().name, 100, 100));
        for (int frame = 0; frame < 2 * GLANCE && !effect->discard; ++frame) {
            // Updated by hand up to 60 times, without running the game's frames, and stopped early
            // once the effect is to be discarded.
            effect->update();
            if (oneIn(10)) {
                game().stage().batch();
            }
        }
        if (oneIn(20)) {
            game().screenshot();
        }
        effect->removeFromParent();
        // Lets a frame pass after the removal and before the next effect.
        game().wait();
    });
}

TEST_P(MutatedDocuments, Puppets) {
    playRounds(40, [&] {
        // One foe in four is a character; the others are monsters.
        const StatsPtr foe = oneIn(4) ? Character::find("steele")->toStats(1) : anyOf(Bestiary::MONSTERS).clone();
        const std::string file = Model::puppetOf(*foe->character) + ".json";
        if (!load(file, mutantOf(Json::parse(readFile(sourceDir() / "media/include/puppets" / file))))) {
            return;
        }
        const auto model = Director::SELF->make<Model>(foe, 100, 100);
        // Goes by the animations that the loaded skeleton has, which need not be those of the
        // sound file.
        for (const auto& [name, animation] : model->skeleton().data().animations) {
            model->animate(name);
            game().wait(Random::below(GLANCE));
            game().stage().batch();
        }
        model->removeFromParent();
        // A battle waits for its puppets' events.
        if (oneIn(20) && startSoundExcerpt() && Field::SELF->partyIsFree()) {
            // The same foe, whose puppet is still the mutated one, fights for up to 1200 frames or
            // so.
            Field::SELF->startBattle({foe});
            monkeyAround(40 * GLANCE);
            // Keeps the next round from starting in the middle of the battle.
            quitToTitle();
        }
    });
}

// Three shards, numbered 0 to 2, each of which runs every test above.
INSTANTIATE_TEST_SUITE_P(Seeded, MutatedDocuments, testing::Range(0, 3));

} // namespace
} // namespace nl
