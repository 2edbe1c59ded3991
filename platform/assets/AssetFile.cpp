/*
 * Reads one data file and picks its form by its extension. An atlas or a font leads on to its
 * picture sheet, which is checked for its size and then dropped from memory, with only its path
 * kept. A file of unknown extension gives the empty alternative without being opened.
 */
#include "platform/assets/AssetFile.h"

#include "platform/runtime/Files.h"
#include "platform/skeleton/SkeletonData.h"

namespace nl {
namespace fs = std::filesystem;
namespace {

SheetFile readSheet(const fs::path& descriptionFile, const XmlElement& description) {
    // Only the file name in `imagePath` counts: the sheet must lie beside its description.
    const fs::path image = descriptionFile.parent_path() / fs::path(description.attribute("imagePath")).filename();
    return blaming(image, [&] { return SheetFile{.file = image, .size = checkPng(readFile(image))}; });
}

AssetFile readXml(const fs::path& file) {
    std::string text = readFile(file);
    if (auto atlas = parseXmlIfRoot(text, "TextureAtlas")) {
        // The sheet is read before the description is moved away, as it needs `imagePath`.
        SheetFile sheet = readSheet(file, *atlas);
        return AtlasFile{std::move(*atlas), std::move(sheet)};
    }
    return DocumentFile{std::move(text)};
}

} // namespace

AssetFile readAssetFile(const fs::path& file) {
    return blaming(file, [&]() -> AssetFile {
        const fs::path kind = file.extension();
        if (kind == ".ogg") {
            return Sound::open(file);
        }
        if (kind == ".xml") {
            return readXml(file);
        }
        if (kind == ".fnt") {
            XmlElement description = parseXml(readFile(file));
            SheetFile sheet = readSheet(file, description);
            return FontFile{std::move(description), std::move(sheet)};
        }
        if (kind == ".json") {
            SkeletonData::checkSyntax(readFile(file));
            return PuppetFile{};
        }
        return std::monostate();
    });
}

} // namespace nl
