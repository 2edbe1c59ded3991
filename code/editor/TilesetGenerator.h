#pragma once

namespace nl {

/// Makes a tileset's atlas and water files from its sheet in the data folder, and offers them for saving in turn.
class TilesetGenerator {
public:
    /// The sheet that the editor's button builds. `nightloom-atlases` builds every sheet at once.
    static constexpr int TILESET = 10;

    static void run(int tileset);
};

} // namespace nl
