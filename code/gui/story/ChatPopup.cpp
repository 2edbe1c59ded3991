/*
 * Builds a grid of chat tiles for the current party and starts the chat whose tile is tapped. For
 * each member and each pair it looks up a conversation by the speakers' ids and finds the branch
 * that would play now. Speakers and branch are stored together in the tile's region name, so a tap
 * needs nothing else to find the chat and mark its branch as heard. All tiles are drawn once, in
 * the constructor.
 */
#include "code/gui/story/ChatPopup.h"

#include "code/conv/Conversation.h"
#include "code/data/GameData.h"
#include "code/data/world/Episode.h"
#include "code/field/Field.h"
#include "code/gui/widgets/MenuPalette.h"
#include "code/gui/widgets/RoundedBox.h"
#include "code/text/Label.h"
#include "code/utils/Audio.h"
#include "code/utils/Screen.h"
#include "platform/display/Quad.h"
#include "platform/runtime/Numbers.h"

namespace nl {
namespace {

constexpr int TILE_WIDTH = 52;
constexpr int TILE_HEIGHT = 48;
constexpr int GAP = 2;
constexpr int PAIR_COLUMNS = 3;
constexpr int FIGURE_TOP = (TILE_HEIGHT - Screen::TILESIZE) / 2 + 8;
constexpr Rgb DULL_TILE = 0xA38B74;
constexpr double DULL_FIGURE = 0.3;

// Thought tiles fill from the top left and wrap after thoughtColumns; pair tiles fill from their
// own first cell and wrap after PAIR_COLUMNS.
struct Layout {
    int columns;
    int rows;
    int thoughtColumns;
    int firstPairColumn;
    int firstPairRow;
};

Layout layoutFor(int members) {
    switch (members) {
    case 2: return {.columns = 3, .rows = 1, .thoughtColumns = 2, .firstPairColumn = 2, .firstPairRow = 0};
    case 3: return {.columns = 3, .rows = 2, .thoughtColumns = 3, .firstPairColumn = 0, .firstPairRow = 1};
    // Fits four members: thoughts in a block of 2 by 2 and the six pairs in 3 by 2 beside it.
    default: return {.columns = 5, .rows = 2, .thoughtColumns = 2, .firstPairColumn = 2, .firstPairRow = 0};
    }
}

std::shared_ptr<Conversation> findChat(const std::string& speakers) {
    return Field::episode->findConvByName("t_" + speakers);
}

/// The id of the branch that the chat would take now; empty when it has none, or the episode lacks the chat.
std::string branchOnOffer(const std::string& speakers) {
    if (const auto chat = findChat(speakers)) {
        for (const auto& branch : chat->rootNode->nodes) {
            // The first branch that is no check, or whose check passes, wins; whatever follows it
            // is not looked at, so the order of the branches matters.
            if (branch->mode != ConvNode::MODE_CHECK || branch->check()) {
                return branch->id;
            }
        }
    }
    return "";
}

std::string heardFlag(const std::string& branch) {
    // The flag belongs to the branch and not to the speakers, so a tile brightens again when its
    // chat offers a new branch.
    return "chat" + branch;
}

} // namespace

ChatPopup::ChatPopup() {
    Audio::sfx("open");
    const std::vector<std::string>& party = GameData::party;
    const int members = static_cast<int>(party.size());
    const Layout layout = layoutFor(members);
    // The last column has no gap after it: 3 columns take 3 * 54 - 2 = 160.
    const int width = layout.columns * (TILE_WIDTH + GAP) - GAP;
    const int height = layout.rows * (TILE_HEIGHT + GAP) - GAP;
    moveTo(toInt(Screen::W - width) / 2.0, toInt(Screen::H - height) / 2.0);
    drawBackdrop(width, height);

    int pair = 0;
    for (int i = 0; i < members; ++i) {
        drawTile(party[i], party[i], i % layout.thoughtColumns, i / layout.thoughtColumns);
        // The pair count runs on across both loops. With four members the pair of 1 and 2 is
        // number 3, which lands in column 2 + 0, row 0 + 1.
        for (int j = i + 1; j < members; ++j, ++pair) {
            // Only the initials order a pair's name; between equal ones the party's order stands.
            const bool inOrder = party[i].front() <= party[j].front();
            // With deugan ahead of corvin in the party, the initials swap them to "corvin_deugan",
            // the order in which the chat is looked up.
            drawTile(party[inOrder ? i : j], party[inOrder ? j : i], layout.firstPairColumn + pair % PAIR_COLUMNS,
                     layout.firstPairRow + pair / PAIR_COLUMNS);
        }
    }
}

void ChatPopup::tap(const Touch& touch) {
    // Copied out before the pop-up is removed; from there on only this local is used, none of the
    // members.
    const std::optional<std::string> tile = tapmap.touchedRegion(touch.locationIn(*this));
    // First, since the chat may open a pop-up of its own.
    Field::SELF->removePopup();
    if (!tile) {
        return;
    }
    const std::size_t colon = tile->find(':');
    if (const std::string branch = tile->substr(colon + 1); !branch.empty()) {
        // A branch id is in the region's name only if the chat was found when the tile was drawn,
        // so the lookup is expected to succeed again.
        Field::SELF->talk(Field::PC, findChat(tile->substr(0, colon))->clone());
        GameData::clear(heardFlag(branch));
    }
}

void ChatPopup::drawBackdrop(double width, double height) {
    // Reaches 17 above the tiles to make room for the title. The strips on either side are one
    // pixel wide and one shorter at each end, which softens the corners.
    for (const Rect& area :
         {Rect{-2, -17, width + 4, height + 20}, Rect{-3, -16, 1, height + 18}, Rect{width + 2, -16, 1, height + 18}}) {
        make<Quad>(area, 0x000000, 0.4);
    }
    make<Label>("Chat", 2, -12, width, MenuPalette::BOX_BASE);
}

void ChatPopup::drawTile(const std::string& first, const std::string& second, int column, int row) {
    const std::string speakers = first + "_" + second;
    const std::string branch = branchOnOffer(speakers);
    const bool dull = branch.empty() || GameData::hasCleared(heardFlag(branch));
    const Rect area = make<RoundedBox>(column * (TILE_WIDTH + GAP), row * (TILE_HEIGHT + GAP), TILE_WIDTH, TILE_HEIGHT,
                                       dull ? DULL_TILE : MenuPalette::BOX_BASE, MenuPalette::BOX_BORDER)
                          ->bounds();
    // Dull tiles get a region too: a chat already heard can be played again, and a tile without a
    // branch just closes the pop-up.
    tapmap.addRegion(speakers + ":" + branch, area);

    const auto stand = [&](const std::string& id, double left, Facing facing) {
        const auto figure = make<NPC>(id, GameData::record(id)->character->variation, Tile{}, facing);
        figure->moveTo(left, area.y + FIGURE_TOP);
        figure->setAlpha(dull ? DULL_FIGURE : 1);
    };
    const double middle = area.centre().x;
    if (first == second) {
        stand(first, middle - Screen::TILESIZE / 2.0, Facing::S);
    } else {
        // A pair meets at the tile's middle, each figure turned towards the other.
        stand(first, middle - Screen::TILESIZE, Facing::E);
        stand(second, middle, Facing::W);
    }
}

} // namespace nl
