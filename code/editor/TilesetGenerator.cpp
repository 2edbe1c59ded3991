/*
 * Builds a tileset's files from its sheet and offers them one at a time, each offer's callback
 * starting the next; an exception on the way becomes a notice.
 */
#include "code/editor/TilesetGenerator.h"

#include "code/data/world/Tileset.h"
#include "code/editor/EditorFiles.h"
#include "code/editor/EditorNotice.h"
#include "code/editor/TilesetAtlas.h"
#include "platform/runtime/Files.h"

#include <fmt/core.h>

namespace nl {
namespace {

void offerInTurn(std::vector<TilesetAtlas::File> files) {
    if (files.empty()) {
        return;
    }
    const TilesetAtlas::File first = std::move(files.front());
    files.erase(files.begin());
    // The remaining files travel inside the callback, so the list shrinks by one each time and an
    // empty list ends the chain.
    EditorFiles::offer(EditorFiles::TILESETS, first.name, first.bytes,
                       [rest = std::move(files)] { offerInTurn(rest); });
}

} // namespace

void TilesetGenerator::run(int tileset) {
    try {
        const auto sheet = EditorFiles::locate(EditorFiles::TILESETS, Tileset::atlasName(tileset) + ".png");
        offerInTurn(TilesetAtlas::files(tileset, Bitmap::fromPng(readFile(sheet))));
    } catch (const std::exception& error) {
        EditorNotice::refuse(fmt::format("Tileset {} cannot be built: {}", tileset, error.what()));
    }
}

} // namespace nl
