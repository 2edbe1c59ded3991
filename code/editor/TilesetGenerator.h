#pragma once

namespace nl {

/// Makes a tileset's atlas and water files from its sheet in the data folder, and offers them for saving in turn.
class TilesetGenerator {
public:
    static void run(int tileset);
};

} // namespace nl
