/*
 * Measures the descriptions of skills, potion flavours and items as labels and checks that they
 * fit where the game shows them. The lists themselves are walked, so a new entry is covered
 * without a change here.
 */
#include "code/data/Item.h"
#include "code/data/Potion.h"
#include "code/text/Label.h"
#include "tests/support/GameTest.h"

namespace nl {
namespace {

class HelpTexts : public GameTest {
protected:
    /// On the narrowest screen.
    static constexpr int MESSAGE_BAR_WIDTH = 330;
    static constexpr int WHEEL_DESCRIPTION_WIDTH = 360;

    HelpTexts() { game(); }

    // Compares with a sample text laid out at the same width, so the limit is a number of lines
    // and holds for whatever font the label uses.
    static void expectFits(const std::string& text, int width, std::string_view sameHeightAs) {
        EXPECT_LE(Label(text, 0, 0, width, WHITE).textHeight, Label(sameHeightAs, 0, 0, width, WHITE).textHeight)
            << text;
    }

    static void expectFitsMessageBar(std::string_view heading, std::string_view help) {
        // An empty text would pass the height check, so it is ruled out first.
        EXPECT_FALSE(help.empty()) << heading;
        expectFits(std::string(heading) + " - " + std::string(help), MESSAGE_BAR_WIDTH, "two\nlines");
    }
};

TEST_F(HelpTexts, FitWhereTheyAreShown) {
    for (const Skill& skill : Skill::LIST) {
        expectFitsMessageBar("Sentimancy", skill.desc);
    }
    for (const Potion::FlavourRow& flavour : Potion::FLAVOURS.values) {
        expectFitsMessageBar(flavour.name, flavour.desc);
    }
    for (const Item& item : Item::LIST) {
        expectFitsMessageBar(item.name, item.desc);
        // A memento's skill is also described on the wheel, where one line has to do. Each memento
        // must have at least one skill, as the first is taken unchecked.
        if (item.type == Item::TYPE_MEMENTO) {
            expectFits(item.skillsIn(Slot::MEMENTO).front()->desc, WHEEL_DESCRIPTION_WIDTH, "one line");
        }
    }
}

} // namespace
} // namespace nl
