// Rewrites every tileset's atlas and water files beside its sheet, as the editor's "Build Tileset" does for one.

#include "code/data/world/Tileset.h"
#include "code/editor/TilesetAtlas.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Log.h"

#include <cstdlib>

// Takes the tilesets in order of number and stops at the first that fails, with a failing exit
// status. If tileset 2 has no readable sheet, the files of 0 and 1 are already rewritten and the
// later ones are left alone.
int main(int argc, char** argv) {
    using namespace nl;
    if (argc != 2) {
        Log::error("Usage: nightloom-atlases FOLDER, where FOLDER holds the tileset sheets");
        return EXIT_FAILURE;
    }
    const std::filesystem::path folder = argv[1];
    for (int tileset = 0; tileset < std::ssize(Tileset::TILESETS); ++tileset) {
        try {
            // Sheets are looked for by atlas name.
            const Bitmap sheet = Bitmap::fromPng(readFile(folder / (Tileset::atlasName(tileset) + ".png")));
            for (const TilesetAtlas::File& file : TilesetAtlas::files(tileset, sheet)) {
                writeFile(folder / file.name, file.bytes);
            }
        } catch (const std::exception& error) {
            Log::error("Tileset {}: {}", tileset, error.what());
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}
