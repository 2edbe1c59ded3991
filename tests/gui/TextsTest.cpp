/*
 * Checks the game's written content against the space it must fit and the tables that refer to it.
 * The fixture starts a game for each test, because text is measured with the fonts in the game's
 * assets. Its helper checks the characters of a text and returns the laid-out bounds, which two
 * tests compare with a screen or a box. A third test cross-checks keys between the tables, and the
 * last needs no game, as it only looks for dictionary terms in a line.
 */
#include "code/data/Bestiary.h"
#include "code/data/Character.h"
#include "code/data/texts/Dictionary.h"
#include "code/data/texts/Encyclopaedia.h"
#include "code/data/texts/Poem.h"
#include "code/gui/widgets/Director.h"
#include "code/text/Label.h"
#include "code/utils/Assets.h"
#include "code/utils/Screen.h"
#include "platform/assets/AssetManager.h"
#include "platform/display/BitmapFont.h"
#include "platform/runtime/Strings.h"
#include "tests/support/GameTest.h"
#include "tests/support/Paths.h"

namespace nl {
namespace {

using testing::ElementsAreArray;

class Texts : public GameTest {
protected:
    // 800x480 gives the 240 logical pixels of height that the first test asserts. The size is set
    // before game() is called, so that the game opens with it.
    Texts() {
        options.width = 800;
        options.height = 480;
        game();
    }

    /// Lays a text out as a box would, and checks that it loses no character and closes its braces.
    static Rect laidOut(std::string_view text, double width = 240) {
        const BitmapFont& font = Director::assets->font(Label::FONT_STANDARD);
        // Braces, blanks and line breaks may lack a glyph; any other character without one fails
        // here and is named in the message.
        for (const char32_t code : decodeUtf8(text)) {
            EXPECT_TRUE(font.glyph(code) || std::u32string_view(U"{} \n").find(code) != std::u32string_view::npos)
                << encodeUtf8({&code, 1}) << " in " << text;
        }
        EXPECT_EQ(std::ranges::count(text, '{'), std::ranges::count(text, '}')) << text;
        return Label(text, 0, 0, width, 0).bounds();
    }
};

TEST_F(Texts, EveryTipFitsTheSmallestScreenAsOneOfSeveralPages) {
    ASSERT_EQ(Screen::H, 240);
    constexpr double AROUND_THE_TEXT = 56;
    for (const Encyclopaedia::Lesson& lesson : Encyclopaedia::TUTORIAL) {
        // A picture takes its height plus 10, and 56 goes to the surroundings. With a picture 60
        // high, the text may take 240 - 56 - 70 = 114.
        const double picture = lesson.picture().empty() ? 0 : Assets::guiPicture(lesson.picture()).height() + 10;
        EXPECT_LE(picture + laidOut(lesson.text()).height + AROUND_THE_TEXT, Screen::H) << lesson.title;
    }
    for (const auto& [key, text] : Encyclopaedia::BATTLE_TIPS) {
        EXPECT_LE(laidOut(text).height + AROUND_THE_TEXT, Screen::H) << key;
    }
}

TEST_F(Texts, DefinitionsPoemsAndEntriesFitTheirBoxes) {
    for (const Dictionary::Term& term : Dictionary::WORDS) {
        EXPECT_LE(laidOut(Encyclopaedia::joined(term.definitions)).height + 30, Screen::H) << term.key;
    }
    for (const auto& [species, lines] : Poem::POEMS) {
        for (const std::string_view line : lines) {
            // Laid out as wide as the screen, not as the tag, so that an overlong line shows in
            // its width instead of being wrapped to fit.
            EXPECT_LE(laidOut(toUpper(line), Screen::W).width, Poem::TAG_WIDTH - 12) << line;
        }
    }
    // The encyclopaedia's pane scrolls, so only the characters matter.
    for (const auto& [id, person] : Encyclopaedia::PEOPLE) {
        for (const Encyclopaedia::Paragraphs& variant : person.variants) {
            // The bounds are dropped on purpose; the expectations inside laidOut() do the
            // checking.
            laidOut(Encyclopaedia::joined(variant));
        }
    }
    for (const auto& [id, paragraphs] : Encyclopaedia::BESTIARY) {
        laidOut(Encyclopaedia::joined(paragraphs));
    }
    for (const auto& [id, track] : Encyclopaedia::MUSIC) {
        laidOut(Encyclopaedia::joined(track.paragraphs));
    }
}

TEST_F(Texts, TheTablesCoverTheCastTheSpeciesAndTheMusic) {
    for (const Character& character : Character::LIST) {
        // Compares two truths, so it works both ways: "npc" must have no entry, and any other
        // character must have one.
        EXPECT_EQ(Encyclopaedia::PEOPLE.contains(character.id), character.id != "npc") << character.id;
    }
    for (const auto& group : Encyclopaedia::BESTIARY_ORDER) {
        for (const std::string_view species : group) {
            EXPECT_TRUE(Bestiary::totem(species)) << species;
            EXPECT_TRUE(Encyclopaedia::BATTLE_TIPS.contains(species)) << species;
        }
    }
    for (const auto& [species, lines] : Poem::POEMS) {
        EXPECT_TRUE(Bestiary::totem(species)) << species;
    }
    for (const auto& group : Encyclopaedia::MUSIC_ORDER) {
        for (const std::string_view track : group) {
            EXPECT_TRUE(Encyclopaedia::MUSIC.contains(track)) << track;
            EXPECT_TRUE(std::filesystem::exists(sourceDir() / "media/sound/music" / (std::string(track) + ".ogg")))
                << track;
        }
    }
}

TEST(DictionaryTerms, AreSpottedAsWholeWordsInAnyCaseAndEitherForm) {
    // The keys are compared in order, and the second case shows that this is not the order in the
    // line. A term used twice is listed once. A dash, an apostrophe or a brace ends a word, but an
    // underscore does not, so "bold_2" holds no "Bold".
    const std::pair<std::string_view, std::vector<std::string_view>> cases[] = {
        {"Three PETALS, one petal.", {"Petals?"}},
        {"{Bold}! A god's dream—mind!", {"Minds?", "Bold", "Gods?", "dreams?"}},
        {"Cherubim coalesce", {"Cherub(im)?", "coalesced?"}},
        {"a cherub", {"Cherub(im)?"}},
        {"Boldly, the goddess reminds a cherubi of bold_2 disasters", {}},
        {"", {}},
    };
    for (const auto& [line, expected] : cases) {
        std::vector<std::string_view> keys;
        for (const Dictionary::Term* term : Dictionary::termsIn(line)) {
            keys.push_back(term->key);
        }
        EXPECT_THAT(keys, ElementsAreArray(expected)) << line;
    }
}

} // namespace
} // namespace nl
