/*
 * Checks what the editor reads from files and writes to them: the world, episodes and built
 * tilesets. Saving asks for two files in turn, first the world and then the episode, and the
 * answers have to follow that order. Loading replaces both together, and a load that fails must
 * leave both as they were. One test also plays a saved episode in a separate process.
 */
#include "code/data/world/Area.h"
#include "code/data/world/Episode.h"
#include "code/data/world/Room.h"
#include "code/data/world/Tileset.h"
#include "code/data/world/World.h"
#include "code/editor/TilesetGenerator.h"
#include "platform/xml/Xml.h"
#include "tests/editor/EditorTest.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Paths.h"

namespace nl {
namespace {

using namespace testing;
using Path = std::filesystem::path;

// Gives the episode something to place in area 1, room 2, since an episode that places nothing is
// refused on saving.
constexpr std::string_view ONE_THING = R"(<things><1><2><StartPoint id="s" X="5" Y="5"/></2></1></things>)";

/// A zlib stream of an episode's opening tag and then so many blanks, packed by hand with the fixed codes.
std::string packedEpisode(int runsOf258Blanks) {
    // These two bytes are the zlib header. The bit count starts at 8, a full byte, so that the
    // first bit opens a new one.
    std::string bytes = "\x78\x01";
    int used = 8;
    // Writes the highest bit of a code first but fills each byte from its lowest bit, as deflate
    // packs its Huffman codes.
    const auto put = [&](int code, int length) {
        while (length-- > 0) {
            if (used == 8) {
                bytes += '\0';
                used = 0;
            }
            bytes.back() = static_cast<char>(bytes.back() | ((code >> length) & 1) << used++);
        }
    };
    // The two running sums of Adler-32, which start at 1 and 0 and are taken over the unpacked
    // text.
    std::uint64_t sum = 1;
    std::uint64_t sumOfSums = 0;
    // One set bit marks the last block, and the bits 1 and 0 after it choose the fixed codes.
    put(0b110, 3);
    for (const char letter : std::string_view(R"(<episode name="Packed"/> )")) {
        put(0x30 + letter, 8);
        // The inner addition runs first, so the second sum takes in the first one with this letter
        // already counted.
        sumOfSums += sum += letter;
    }
    for (int run = 0; run < runsOf258Blanks; ++run) {
        // The eight bits of 0xC5 mean a length of 258 and the five zeros after them a distance of
        // 1. The last byte is thus repeated 258 times, which is why the text above must end in a
        // blank.
        put(0xC5 << 5, 13);
        // Adds 258 blanks in one step: the old sum counts 258 times, and the blanks count 1 + 2 +
        // ... + 258 times. This line needs the sum from before the run, so it comes first.
        sumOfSums = (sumOfSums + 258 * sum + ' ' * 258 * 259 / 2) % 65521;
        sum = (sum + 258 * ' ') % 65521;
    }
    // Seven zero bits are the code that ends the block.
    put(0, 7);
    // The checksum ends the stream with the second sum first, each half with its high byte
    // leading.
    for (const std::uint64_t half : {sumOfSums % 65521, sum}) {
        bytes += {static_cast<char>(half >> 8), static_cast<char>(half)};
    }
    return bytes;
}

XmlElement withConversationsSorted(XmlElement episode) {
    for (XmlElement& part : episode.children) {
        if (part.name == "convs") {
            // The stable sort leaves conversations of the same name in the order of the file.
            std::ranges::stable_sort(part.children, {}, [](const XmlElement& conv) { return conv.attribute("name"); });
        }
    }
    return episode;
}

using Files = EditorTest;

TEST_F(Files, TheGamePlaysAnEpisodeMadeFromNothing) {
    writeDocument("WORLD", readFile(sourceDir() / "episodes/xml/WORLD.xml"));
    // The relative paths here and those of the player started below are resolved in the data
    // folder.
    current_path(options.data);
    play(readFile(sourceDir() / "tests/editor/small-episode.drive"));
    EXPECT_THAT(warnings, IsEmpty());

    const auto saved = World::fromXML(parseXml(readFile("episodes/xml/WORLD.xml")));
    const Room& meadow = *saved->areas.back()->rooms.at(0);
    EXPECT_THAT(
        (std::array{meadow.getTile(10, 7), meadow.getTile(15, 7), meadow.getTile(15, 8), meadow.getTile(20, 9)}),
        ElementsAre(20, 21, 41, 62));
    EXPECT_EQ(meadow.encounters, "pests");

    writeFile("play.drive", R"(
        episode 4
        expect-room Meadow
        walk 14 8
        key UP
        wait 20
        key X
        until Have you seen my {sock}?
        read
        step-on Trigger
        until-turn
        state
        fight
        walk 14 8
        key UP
        wait 20
        key X
        until You found it!)");
    ChildProcess player({programPath("nightloom-drive"), "--strict", "--data", ".", "--home", "home", "play.drive"},
                        "out");
    // The player's output is shown if it fails, as that is where the reason for a failed step
    // would be.
    EXPECT_EQ(player.wait(), 0) << readFile("out");
    EXPECT_THAT(readFile("out"), HasSubstr(R"("name":"Leafish")"));
}

TEST_F(Files, LoadingAndSavingTheShippedStoryChangesOnlyTheOrderOfConversations) {
    useShippedStory();
    openEditor();
    const Path folder = sourceDir() / "episodes/xml";
    int episodes = 0;
    for (const Path& file : std::filesystem::directory_iterator(folder)) {
        if (!file.filename().string().starts_with("Episode")) {
            continue;
        }
        SCOPED_TRACE(file);
        ++episodes;
        load(file);
        // Opening each form in turn must not alter what it shows. "Save" comes last because it
        // opens the dialog that the answers below belong to.
        for (const char* button : {"Convs", "Encounters", "Episode", "Save"}) {
            click(button);
        }
        answer(scratch() / "world.xml");
        EXPECT_EQ(game().dialogs().requests.back().name, file.filename());
        answer(scratch() / "episode.xml");
        game().key(KeyCode::ESCAPE);

        EXPECT_EQ(readFile(scratch() / "world.xml"), readFile(folder / "WORLD.xml"));
        EXPECT_EQ(readFile(scratch() / "episode.xml"), writeXml(withConversationsSorted(parseXml(readFile(file)))));
    }
    // Without this the test would pass on a folder with no episodes.
    EXPECT_GT(episodes, 0);

    // Nor does looking at the rooms change them.
    for (const auto& room : Editor::world->allRooms()) {
        Editor::SELF->setRoom(room);
    }
    EXPECT_EQ(writeXml(Editor::world->toXML()), readFile(folder / "WORLD.xml"));
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(Files, BuildTilesetRemakesTheShippedFilesOfItsSheetWhicheverTilesetRoomsTake) {
    openEditor();
    std::vector<std::string> made;
    const auto answerAll = [&] {
        // One run may ask for several files, and an answer can bring up the next dialog, so this
        // goes on until none is open.
        while (game().dialogs().isOpen()) {
            made.push_back(game().dialogs().requests.back().name);
            answer(scratch() / "made");
            // Comparing inside EXPECT_TRUE prints just the file's name on failure and not the
            // bytes, which may be those of an image.
            EXPECT_TRUE(readFile(scratch() / "made") == readFile(sourceDir() / "media/include/tilesets" / made.back()))
                << made.back();
        }
    };
    for (int tileset = 0; tileset < std::ssize(Tileset::TILESETS); ++tileset) {
        TilesetGenerator::run(tileset);
        answerAll();
    }
    ASSERT_THAT(made, SizeIs(15));
    EXPECT_THAT(std::span(made).first(4), ElementsAre("tileset_0.xml", "water_0.xml", "water_0.png", "tileset_1.xml"));

    // The tileset of new rooms is the tile picker's alone.
    made.clear();
    // This choice must neither steer the button, which still builds tileset 10, nor be changed by
    // it.
    Editor::tileset = 6;
    click("Build Tileset");
    answerAll();
    EXPECT_THAT(made, ElementsAre("tileset_10.xml"));
    EXPECT_EQ(Editor::tileset, 6);
    EXPECT_FALSE(game().shows("Sheet"));

    click("Build Tileset");
    answer("cancel");
    EXPECT_FALSE(game().dialogs().isOpen());
}

TEST_F(Files, ALoadThatIsCancelledOrRefusedKeepsTheWork) {
    openRoom(ONE_THING);
    chooseBrush(2);
    // Paints a tile that is not saved, so there is work that a careless load would lose.
    click(onTile(9, 9));
    const XmlElement world = Editor::world->toXML();
    const XmlElement episode = Editor::episode->toXML();
    const auto expectUnchanged = [&] {
        EXPECT_EQ(Editor::world->toXML(), world);
        EXPECT_EQ(Editor::episode->toXML(), episode);
        EXPECT_NE(Editor::room, nullptr);
    };
    load("cancel");
    expectUnchanged();
    EXPECT_THAT(sounds, IsEmpty());

    const std::string whole = writeXml(episode);
    // The five bad files are a world in place of an episode, half an episode, an empty file, a
    // packed stream cut at 20 bytes, and one of about half a megabyte that unpacks to 77.4 million
    // blanks.
    for (const std::string& bytes : {writeXml(world), whole.substr(0, whole.size() / 2), std::string(),
                                     packedEpisode(1).substr(0, 20), packedEpisode(300'000)}) {
        // Cleared for each file, or the error of the one before would satisfy the checks.
        log.clear();
        sounds.clear();
        writeFile(scratch() / "bad.xml", bytes);
        load(scratch() / "bad.xml");
        EXPECT_THAT(log, Contains("error"));
        EXPECT_TRUE(heard("error"));
        expectUnchanged();
    }

    load(scratch() / "absent.xml");
    EXPECT_TRUE(game().shows("absent.xml"));
    // The episode is sound this time, but loading reads the world as well, and the broken world
    // must stop the whole load.
    writeDocument("WORLD", "<world");
    load(scratch() / "fixture.xml");
    EXPECT_TRUE(game().shows("WORLD.xml"));
    expectUnchanged();
}

TEST_F(Files, LoadReadsTheWorldAsItWasLastSaved) {
    openRoom(ONE_THING);
    chooseBrush(2);
    click(onTile(9, 9));
    click("Save");
    answer(options.data / "episodes/xml/WORLD.xml");
    // Cancels the dialog for the episode; the world has been written by then.
    answer("cancel");
    click(onTile(10, 9));

    writeFile(scratch() / "packed.xml", packedEpisode(1));
    load(scratch() / "packed.xml");
    EXPECT_EQ(Editor::episode->name, "Packed");
    EXPECT_EQ(Editor::room, nullptr);
    const Room& room = *Editor::world->allRooms().front();
    EXPECT_EQ(room.getTile(9, 9), 2);
    // This tile was painted after the save, so loading drops it, while tile 9,9 was saved and
    // returns.
    EXPECT_EQ(room.getTile(10, 9), 0);
    // The door from the world is left. The start point belonged to the former episode and went
    // with it.
    EXPECT_THAT(room.things, SizeIs(1));
}

TEST_F(Files, SaveTakesInWhatIsBeingTyped) {
    openRoom(ONE_THING);
    click("Room");
    fill({300, 107}, "Half typed");
    // Nothing confirms the entry before this click, so saving itself has to take the text in.
    click("Save");
    answer(scratch() / "world.xml");
    EXPECT_THAT(readFile(scratch() / "world.xml"), HasSubstr(R"(name="Half typed")"));
}

TEST_F(Files, TheEpisodeIsOfferedOnlyAfterTheWorldIsWrittenAndWhenItPlacesSomething) {
    openRoom();
    click("Save");
    answer("cancel");
    EXPECT_THAT(sounds, IsEmpty());

    click("Save");
    answer(scratch() / "no/such/folder.xml");
    EXPECT_TRUE(game().shows("folder.xml"));
    // The episode's turn must not come when the world could not be written, so its error is absent
    // here and appears in the next round.
    EXPECT_FALSE(logged("Episode XML saving error!"));

    sounds.clear();
    click("Save");
    answer(scratch() / "world.xml");
    EXPECT_TRUE(exists(scratch() / "world.xml"));
    EXPECT_TRUE(logged("Episode XML saving error!"));
    EXPECT_TRUE(heard("error"));
    EXPECT_FALSE(game().dialogs().isOpen());
}

} // namespace

} // namespace nl
