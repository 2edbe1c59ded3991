#pragma once

#include "platform/audio/Sound.h"
#include "platform/display/Png.h"
#include "platform/xml/Xml.h"

#include <filesystem>
#include <string>
#include <variant>

namespace nl {

/// A picture sheet that an atlas or a font names: the PNG file, checked and put aside, and its size.
struct SheetFile {
    std::filesystem::path file;
    PngSize size;
};

struct AtlasFile {
    XmlElement description;
    SheetFile sheet;
};

struct FontFile {
    XmlElement description;
    SheetFile sheet;
};

/// A document is kept as its text, checked.
struct DocumentFile {
    std::string text;
};

/// A puppet's description, whose syntax alone is checked. It is read again when its bones are.
struct PuppetFile {};

/// What one data file holds, read and checked, but not yet put in its place; none for a file of no known kind.
using AssetFile = std::variant<std::monostate, Sound, AtlasFile, FontFile, DocumentFile, PuppetFile>;

/// Reads and checks a file by its kind, as docs/asset-formats.md gives them. It touches nothing but the files, so any
/// thread may call it. Throws `FileError`.
AssetFile readAssetFile(const std::filesystem::path& file);

} // namespace nl
