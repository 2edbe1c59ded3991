#pragma once

#include "platform/display/Bitmap.h"
#include "platform/xml/Xml.h"

#include <string>
#include <vector>

namespace nl {

/// Makes the files that cut a tileset's sheet into tiles and props, and those of its flowing water.
class TilesetAtlas {
public:
    struct File {
        std::string name;
        std::string bytes;
    };

    /// The tileset's atlas and then, if it has flowing water, the water's atlas and sheet.
    /// Throws std::out_of_range for an unknown tileset, or a sheet too small to hold its water tiles.
    static std::vector<File> files(int tileset, const Bitmap& sheet);

    static XmlElement atlas(int tileset);
    static XmlElement waterAtlas(int tileset);

    /// Frames of the tile `base` with the two tiles after it drifting across it in opposite directions, in a loop.
    static Bitmap waterSheet(const Bitmap& sheet, int base);
};

} // namespace nl
