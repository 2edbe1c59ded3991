/*
 * Produces the atlas files that go with a tileset's sheet: an XML list of its tiles and props, and
 * for tilesets with water also a painted sheet of animation frames with its own XML. files is the
 * entry point and gathers the results as name and content. waterAtlas and waterSheet must agree on
 * where each frame lies, so both take the place from cornerOfFrame.
 */
#include "code/editor/TilesetAtlas.h"

#include "code/data/world/Tile.h"
#include "code/data/world/Tileset.h"
#include "code/utils/Misc.h"
#include "code/utils/Screen.h"
#include "platform/runtime/Numbers.h"

#include <stdexcept>

namespace nl {
namespace {

constexpr int TILE = Screen::TILESIZE;
constexpr int FRAME_SIZE = TILE * Tileset::WATER_SCALE;
constexpr int FRAMES = 128;
constexpr int FRAMES_PER_ROW = 64;
constexpr std::size_t FRAME_DIGITS = 3;
constexpr double OPAQUE = 255;

/// A colour already multiplied by its opacity, so that mixing neighbours leaves no dark fringe.
struct Paint {
    double r = 0;
    double g = 0;
    double b = 0;
    double opacity = 0;

    // A red of 200 at alpha 51 has opacity 0.2 and is held as 40.
    static Paint of(Pixel pixel) { return Paint{1.0 * pixel.r, 1.0 * pixel.g, 1.0 * pixel.b, 1} * (pixel.a / OPAQUE); }

    Paint operator*(double share) const { return {r * share, g * share, b * share, opacity * share}; }
    Paint operator+(Paint other) const { return {r + other.r, g + other.g, b + other.b, opacity + other.opacity}; }
    // What lies below shows through by the share left open: a layer of opacity 0.25 lets 0.75 of
    // it pass.
    Paint over(Paint below) const { return *this + below * (1 - opacity); }

    // Drops the opacity, which is right only for paint laid over an opaque ground, where it always
    // adds up to 1.
    Pixel opaquePixel() const {
        const auto channel = [](double value) { return static_cast<std::uint8_t>(roundToInt(value)); };
        return {channel(r), channel(g), channel(b), channel(OPAQUE)};
    }
};

Tile cornerOfTile(int tile) {
    return {tile % Tileset::WIDTH * TILE, tile / Tileset::WIDTH * TILE};
}

Tile cornerOfFrame(int frame) {
    // With 64 frames to a row, frame 70 stands in column 6 of row 1.
    return {frame % FRAMES_PER_ROW * FRAME_SIZE, frame / FRAMES_PER_ROW * FRAME_SIZE};
}

/// One tile of a sheet, repeated without end.
class Pattern {
public:
    // Keeps a reference to the sheet, which must outlive the pattern. The check on the tile's far
    // edges lets pixel read without further tests.
    Pattern(const Bitmap& sheet, int tile) : sheet_(sheet), corner_(cornerOfTile(tile)) {
        if (corner_.x + TILE > sheet.width() || corner_.y + TILE > sheet.height()) {
            throw std::out_of_range("the sheet does not hold the water tile " + std::to_string(tile));
        }
    }

    Paint pixel(int x, int y) const {
        // The remainder of a negative number is negative in C++, so TILE is added before the
        // second one: -1 becomes TILE - 1.
        const auto wrapped = [](int n) { return (n % TILE + TILE) % TILE; };
        return Paint::of(sheet_.at(corner_.x + wrapped(x), corner_.y + wrapped(y)));
    }

    /// Mixes the four pixels whose middles lie around the point.
    Paint smoothed(Point point) const {
        // Pixel middles lie at halves, so the shift makes whole numbers stand for middles. For x =
        // 3.25 this gives 2.75: pixel 2 counts for 0.25 and pixel 3 for 0.75.
        const Point from = point - Point{0.5, 0.5};
        const int x = toInt(std::floor(from.x));
        const int y = toInt(std::floor(from.y));
        const auto along = [&](int row) { return pixel(x, row) * (x + 1 - from.x) + pixel(x + 1, row) * (from.x - x); };
        return along(y) * (y + 1 - from.y) + along(y + 1) * (from.y - y);
    }

private:
    const Bitmap& sheet_;
    Tile corner_;
};

XmlElement emptyAtlas(const std::string& name) {
    return XmlElement("TextureAtlas").set("imagePath", name + ".png");
}

void addPicture(XmlElement& atlas, const std::string& name, Tile corner, Tile size) {
    XmlElement& picture = atlas.add(XmlElement("SubTexture"));
    picture.set("name", name).set("x", corner.x).set("y", corner.y).set("width", size.x).set("height", size.y);
}

} // namespace

std::vector<TilesetAtlas::File> TilesetAtlas::files(int tileset, const Bitmap& sheet) {
    std::vector<File> made{{Tileset::atlasName(tileset) + ".xml", writeXml(atlas(tileset))}};
    // A tileset without water gets only the first file, and its sheet is not read.
    if (const std::vector<int>& water = Tileset::TILESETS.at(tileset).water; !water.empty()) {
        made.push_back({Tileset::waterAtlasName(tileset) + ".xml", writeXml(waterAtlas(tileset))});
        made.push_back({Tileset::waterAtlasName(tileset) + ".png", waterSheet(sheet, water.front()).toPng()});
    }
    return made;
}

XmlElement TilesetAtlas::atlas(int tileset) {
    const Tileset& row = Tileset::TILESETS.at(tileset);
    XmlElement xml = emptyAtlas(Tileset::atlasName(tileset));
    for (const int tile : row.allTiles) {
        addPicture(xml, std::to_string(tile), cornerOfTile(tile), {TILE, TILE});
    }
    for (const Architecture& prop : row.props) {
        // A prop's row is counted from ARCHITECTURE_THRESHOLD, not from the top of the sheet.
        addPicture(xml, prop.id, {prop.xOffset * TILE, (Tileset::ARCHITECTURE_THRESHOLD + prop.yOffset) * TILE},
                   {prop.width * TILE, prop.height * TILE});
    }
    return xml;
}

XmlElement TilesetAtlas::waterAtlas(int tileset) {
    XmlElement xml = emptyAtlas(Tileset::waterAtlasName(tileset));
    for (int frame = 0; frame < FRAMES; ++frame) {
        addPicture(xml, "water" + Misc::padded(std::to_string(frame), FRAME_DIGITS, "0"), cornerOfFrame(frame),
                   {FRAME_SIZE, FRAME_SIZE});
    }
    return xml;
}

Bitmap TilesetAtlas::waterSheet(const Bitmap& sheet, int base) {
    // The first water tile and the two after it belong together, so all three must be on the
    // sheet.
    const Pattern still(sheet, base);
    const Pattern lower(sheet, base + 2);
    const Pattern upper(sheet, base + 1);
    Bitmap frames(FRAMES_PER_ROW * FRAME_SIZE, FRAMES / FRAMES_PER_ROW * FRAME_SIZE);
    for (int y = 0; y < FRAME_SIZE; ++y) {
        for (int x = 0; x < FRAME_SIZE; ++x) {
            // The middle of the output pixel, measured in the tile's own pixels, which is what
            // smoothed expects.
            const Point middle = Point{x + 0.5, y + 0.5} * (1.0 / Tileset::WATER_SCALE);
            // Each frame is painted over the one before it.
            Paint paint = Paint::of(Pixel::opaque(WHITE));
            // Frames form the innermost loop because paint carries each pixel's result from one
            // frame to the next; frame 0 starts from white.
            for (int frame = 0; frame < FRAMES; ++frame) {
                // The shift grows from nothing to 127/128 of a tile, with half a tile at frame 64.
                // A full tile would look like no shift, so the movement continues evenly from the
                // last frame to the first.
                const Point flow = Point{TILE, TILE} * (1.0 * frame / FRAMES);
                // Whole-number division repeats each pixel of the still layer WATER_SCALE times
                // each way, without smoothing.
                paint = still.pixel(x / Tileset::WATER_SCALE, y / Tileset::WATER_SCALE).over(paint);
                // Opposite signs make the two smoothed layers drift against each other along the
                // diagonal.
                paint = upper.smoothed(middle - flow).over(lower.smoothed(middle + flow).over(paint));
                const Tile at = cornerOfFrame(frame) + Tile{x, y};
                frames.at(at.x, at.y) = paint.opaquePixel();
            }
        }
    }
    return frames;
}

} // namespace nl
