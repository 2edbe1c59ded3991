/*
 * Tests when the asset manager reads files and where their faults come to light. Each test writes
 * files into a folder named for a kind of asset, enqueues that folder and loads in slices until
 * nothing is left. Broken XML or JSON syntax throws out of the loading with the name of the file.
 * A puppet with faulty content or a sound that cannot be played shows itself only when asked for,
 * and is then listed as missing.
 */
#include "platform/assets/AssetManager.h"

#include "platform/runtime/Files.h"
#include "platform/runtime/Log.h"
#include "platform/skeleton/SkeletonData.h"
#include "tests/support/Paths.h"

#include <gmock/gmock.h>

namespace nl {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The smallest puppet the tests need. Its bone is called "spine" so that it can be told from the
// placeholder, whose first bone is "root".
constexpr std::string_view ONE_BONE = R"({"bones": [{"name": "spine"}], "slots": [], "skins": {}, "animations": {}})";

class Assets : public testing::Test {
protected:
    // Declared before the manager, which is built from its path; the folder is therefore also
    // destroyed after the manager.
    TemporaryFolder root;
    AssetManager assets{root.path()};

    // Writes over a file of the same name and leaves the others in the folder alone, which is how
    // a test mends a single file.
    void write(const std::filesystem::path& folder, const std::map<std::string, std::string_view>& files) {
        create_directories(root.path() / folder);
        for (const auto& [name, text] : files) {
            writeFile(root.path() / folder / name, text);
        }
    }

    void load(const std::filesystem::path& folder, const std::map<std::string, std::string_view>& files) {
        write(folder, files);
        assets.enqueue(folder);
        finishLoading();
    }

    // A fault leaves this loop as an exception with the queue kept, so calling it again carries on
    // from the faulty file.
    void finishLoading() {
        while (assets.loading()) {
            assets.loadFor(1);
        }
    }
};

TEST_F(Assets, FilesAreTakenInOrderAndOneMendedAfterItsFaultIsReadAsItNowIs) {
    write("documents", {{"a.xml", "<a/>"}, {"b.xml", "<b>"}, {"c.xml", "<c/>"}});
    assets.enqueue("documents");
    EXPECT_THAT([this] { finishLoading(); }, ThrowsMessage<FileError>(HasSubstr("b.xml")));
    EXPECT_EQ(assets.xml("a")->name, "a");
    // The faulty file is still queued. That is why the mended one is read below without being
    // enqueued again.
    EXPECT_TRUE(assets.loading());

    write("documents", {{"b.xml", "<mended/>"}});
    finishLoading();
    EXPECT_EQ(assets.xml("b")->name, "mended");
    EXPECT_EQ(assets.xml("c")->name, "c");
}

TEST_F(Assets, APuppetThatIsJsonLoadsAndIsReadOnceWhenFirstAskedFor) {
    // The second puppet is valid JSON, but its bone names a parent that does not exist. Loading
    // checks the syntax alone and lets it pass.
    load("puppets", {{"sound.json", ONE_BONE}, {"astray.json", R"({"bones": [{"name": "a", "parent": "b"}]})"}});
    EXPECT_TRUE(assets.missing().empty());

    const auto sound = assets.skeleton("sound");
    ASSERT_EQ(sound->bones.size(), 1);
    EXPECT_EQ(sound->bones[0].name, "spine");
    // The same pointer comes back, so the file was not read a second time.
    EXPECT_EQ(assets.skeleton("sound"), sound);

    // A fault beyond the syntax is found in play, where it is logged and the puppet stands in as a placeholder.
    const auto astray = assets.skeleton("astray");
    EXPECT_EQ(astray->bones.at(0).name, "root");
    EXPECT_THAT(assets.missing(), Contains(HasSubstr("astray")));
}

TEST_F(Assets, PuppetsReadAsideAnswerAsIfReadWhenAskedAndTellTheirFaultsOnlyThen) {
    load("puppets", {{"sound.json", ONE_BONE},
                     {"astray.json", R"({"bones": [{"name": "a", "parent": "b"}]})"},
                     {"gone.json", ONE_BONE}});
    // The file passed the syntax check while loading and vanishes before its content is read.
    std::filesystem::remove(root.path() / "puppets" / "gone.json");
    assets.prepareSkeletons();
    EXPECT_EQ(assets.skeleton("sound")->bones.at(0).name, "spine");
    // The reader may have met the two faults by now, but nothing is reported until somebody asks
    // for those puppets.
    EXPECT_TRUE(assets.missing().empty());
    for (const std::string_view faulty : {"astray", "gone"}) {
        EXPECT_EQ(assets.skeleton(faulty)->bones.at(0).name, "root") << faulty;
        EXPECT_THAT(assets.missing(), Contains(HasSubstr(faulty)));
    }

    // Loading more stops the reader first, and what it loads is read as it now is.
    write("puppets", {{"gone.json", ONE_BONE}});
    // "gone" was already answered with the placeholder. Loading the folder again must replace that
    // answer with the file now there.
    assets.enqueue("puppets");
    finishLoading();
    EXPECT_EQ(assets.skeleton("gone")->bones.at(0).name, "spine");
}

TEST_F(Assets, ASoundThatCannotBePlayedLoadsAsMissingAndIsToldOnce) {
    const std::string whole = readFile(sourceDir() / "media/sound/sfx/tap.ogg");
    const std::string song = readFile(sourceDir() / "media/sound/music/theme.ogg");
    // The cuts fall at different depths. Half a sound, or a song without its last byte, still
    // begins properly and counts as cut short; 40 bytes are too few to be known as a sound at all.
    load("sound", {{"whole.ogg", whole},
                   {"cut.ogg", std::string_view(whole).substr(0, whole.size() / 2)},
                   {"cutsong.ogg", std::string_view(song).substr(0, song.size() - 1)},
                   {"headless.ogg", std::string_view(whole).substr(0, 40)},
                   {"empty.ogg", ""},
                   {"noise.ogg", "la la la"}});
    std::vector<std::string> warnings;
    Log::listen([&](Log::Level level, std::string_view line) {
        if (level >= Log::Level::Warning) {
            warnings.emplace_back(line);
        }
    });

    // The game's own sounds must all open without a fault, so the check is not so strict that it
    // refuses good files.
    for (const auto& file : std::filesystem::recursive_directory_iterator(sourceDir() / "media/sound")) {
        if (file.path().extension() == ".ogg") {
            EXPECT_EQ(Sound::open(file.path()).fault, "") << file.path();
        }
    }
    ASSERT_NE(assets.sound("whole"), nullptr);
    EXPECT_GT(assets.sound("whole")->seconds, 0);
    for (const auto& [faulty, reason] : std::to_array<std::pair<std::string_view, std::string_view>>({
             {"cut", "cut short"},
             {"cutsong", "cut short"},
             {"headless", "not an Ogg Vorbis sound"},
             {"empty", "not an Ogg Vorbis sound"},
             {"noise", "not an Ogg Vorbis sound"},
         })) {
        warnings.clear();
        EXPECT_EQ(assets.sound(faulty), nullptr) << faulty;
        // Asked a second time on purpose: the list below must hold exactly one warning for the two
        // requests.
        EXPECT_EQ(assets.sound(faulty), nullptr) << faulty;
        EXPECT_THAT(warnings, testing::ElementsAre(testing::AllOf(HasSubstr(faulty), HasSubstr(reason))));
        EXPECT_THAT(assets.missing(), Contains(fmt::format("sound \"{}\"", faulty)));
    }
    // The listener refers to the local list of warnings, so it is taken off before that list goes.
    Log::listen({});
}

TEST_F(Assets, APuppetThatIsNoJsonStopsTheLoadingWithItsFile) {
    EXPECT_THAT(
        [this] {
            // Unlike the puppet with the unknown parent, this one breaks off in the middle of its
            // JSON, so load() itself throws.
            load("puppets", {{"sound.json", ONE_BONE}, {"cut.json", R"({"bones": [)"}});
        },
        ThrowsMessage<FileError>(HasSubstr("cut.json")));
}

} // namespace
} // namespace nl
