/*
 * Holds the shipped world file to two rules: reading and writing it gives back the same text, and
 * outside one tileset the tiles in its room maps have pictures.
 */
#include "code/data/world/Room.h"
#include "code/data/world/Tileset.h"
#include "code/data/world/World.h"
#include "platform/runtime/Files.h"
#include "platform/xml/Xml.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace nl {
namespace {

std::string shippedWorld() {
    return readFile(sourceDir() / "episodes/xml/WORLD.xml");
}

TEST(ShippedWorld, IsExactlyWhatTheEditorWouldWrite) {
    const std::string text = shippedWorld();
    // Compared inside EXPECT_TRUE rather than EXPECT_EQ, so that a failure does not print two
    // copies of the whole file.
    EXPECT_TRUE(writeXml(World::fromXML(parseXml(text))->toXML()) == text);
}

TEST(ShippedWorld, UsesOnlyTilesThatHavePictures) {
    // Its sheet has nothing but a carpet, so its room is walled with tiles that draw nothing.
    constexpr int MODERN_HOUSE = 2;
    const auto world = World::fromXML(parseXml(shippedWorld()));
    for (const auto& room : world->allRooms()) {
        // A tileset number outside the table makes at() throw, which fails the test too.
        const std::vector<int>& drawn = Tileset::TILESETS.at(room->tileset).allTiles;
        const auto hasPicture = [&](int tile) { return std::ranges::find(drawn, tile) != drawn.end(); };
        EXPECT_TRUE(room->tileset == MODERN_HOUSE || std::ranges::all_of(room->map, hasPicture)) << room->name;
    }
}

} // namespace
} // namespace nl
