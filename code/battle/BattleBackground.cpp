/*
 * Looks up a room named after the tileset number in the current world's backdrop area and centres
 * its drawing on the screen, or fills the screen with one plain quad when world, area or room is
 * absent.
 */
#include "code/battle/BattleBackground.h"

#include "code/data/world/Area.h"
#include "code/data/world/Room.h"
#include "code/data/world/World.h"
#include "code/gui/widgets/MenuPalette.h"
#include "code/utils/Screen.h"
#include "platform/display/Quad.h"
#include "platform/runtime/Log.h"

namespace nl {

BattleBackground::BattleBackground(int tileset) {
    const auto area = World::current ? World::current->findAreaByName(Area::BATTLE_BACKDROPS) : nullptr;
    const auto room = area ? area->findRoomByName("ts" + std::to_string(tileset)) : nullptr;
    if (!room) {
        Log::warn("No battle backdrop for tileset {}", tileset);
        make<Quad>(0, 0, Screen::W, Screen::H, MenuPalette::BOX_DARK_BORDER);
        return;
    }
    add(room->draw());
    // A room larger than the screen gets a negative offset, so it is cropped about evenly on both
    // sides.
    moveTo(std::floor((Screen::W - room->TILES_X() * Screen::TILESIZE) / 2),
           std::floor((Screen::H - room->TILES_Y() * Screen::TILESIZE) / 2));
}

} // namespace nl
