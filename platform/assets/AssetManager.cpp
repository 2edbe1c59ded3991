/*
 * Keeps loaded assets in tables by name, and hands out a placeholder, an empty asset or nothing
 * where one is missing. `enqueue` lists files, and repeated calls of `loadFor` install what was
 * read from them until the queue is empty. Puppets are installed as a file path alone; their bones
 * are read later, by `skeleton` on demand or by a background thread that `prepareSkeletons`
 * starts. That thread shares the puppets with callers, so `bones_` guards their state and
 * `boneRead_` announces each result.
 */
#include "platform/assets/AssetManager.h"

#include "platform/display/Bitmap.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Overloaded.h"
#include "platform/skeleton/SkeletonData.h"

#include <malloc.h>
#include <utility>

namespace nl {
namespace fs = std::filesystem;
namespace {

/// The set of texture pages that fonts share.
constexpr std::string_view FONT_PAGES = "fonts";

/// The file is read again when the sheet is first drawn, so that its bytes do not stay in memory meanwhile.
TexturePages::Reader readerOf(const SheetFile& sheet) {
    return [file = sheet.file] { return readFile(file); };
}

Picture chequeredPlaceholder() {
    constexpr int SIZE = 16;
    constexpr int SQUARE = 4;
    Bitmap bitmap(SIZE, SIZE);
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            bitmap.at(x, y) = Pixel::opaque((x / SQUARE + y / SQUARE) % 2 == 0 ? 0xFF00FF : 0x000000);
        }
    }
    return Picture::of(std::move(bitmap));
}

} // namespace

AssetManager::AssetManager(fs::path root) : root_(std::move(root)), placeholder_(chequeredPlaceholder()) {}

AssetManager::~AssetManager() = default;

void AssetManager::enqueue(const fs::path& folder) {
    // What it loads may replace what the reader of bones is reading.
    stopPreparing();
    std::vector<fs::path> files;
    try {
        for (const auto& entry :
             fs::recursive_directory_iterator(root_ / folder, fs::directory_options::follow_directory_symlink)) {
            files.push_back(entry.path());
        }
    } catch (const fs::filesystem_error& error) {
        throw FileError(root_ / folder, error.code().message());
    }
    // Directory iteration has no set order. Sorting makes the order of loading the same on every
    // run, which matters because a later file replaces an earlier one of the same kind and name.
    std::ranges::sort(files);
    queue_.add(files);
    queued_ += files.size();
}

double AssetManager::loadFor(int milliseconds) {
    // The time is checked before each file, so a call may run over by one file, and 0 milliseconds
    // load nothing. The pop comes last because `file` refers to the queue's front.
    for (const auto end = Clock::now() + milliseconds; loading() && Clock::now() < end; queue_.pop()) {
        const fs::path& file = queue_.front();
        blaming(file, [&] { install(file, queue_.takeFront()); });
    }
    if (loading()) {
        // With 50 of 200 files left this is 0.75.
        return 1 - static_cast<double>(queue_.size()) / static_cast<double>(queued_);
    }
    // What the readers freed stays with their threads' heaps unless it is given back.
    malloc_trim(0);
    return 1;
}

void AssetManager::install(const fs::path& file, AssetFile contents) {
    // The stem is the key, whatever the folder. Puppets and atlases have separate tables, so a
    // puppet and its atlas can share a name, and `readBones` relies on that.
    const std::string name = file.stem();
    std::visit(Overloaded{
                   [](std::monostate /*unknown*/) {},
                   [&](Sound& sound) { sounds_[name] = std::move(sound); },
                   [&](AtlasFile& atlas) {
                       files_[name] = file;
                       const std::string_view set = withFonts_.contains(name) ? FONT_PAGES : "";
                       atlases_[name] =
                           Atlas(atlas.description, pages_.add(readerOf(atlas.sheet), atlas.sheet.size, set));
                   },
                   [&](FontFile& font) {
                       // Fonts go by the name inside their description, not by the file's.
                       fonts_[font.description.attribute("name")] =
                           BitmapFont(font.description, pages_.add(readerOf(font.sheet), font.sheet.size, FONT_PAGES));
                   },
                   [&](DocumentFile& document) {
                       files_[name] = file;
                       documents_[name] = std::move(document.text);
                   },
                   [&](PuppetFile& /*puppet*/) { puppets_[name] = {file}; },
               },
               contents);
}

void AssetManager::addAtlas(const std::string& name, std::string_view description, std::string_view png) {
    // What is built in stays in the program, so the pixels need not: they are decoded again whenever uploaded.
    const auto [width, height] = checkPng(png);
    // The reader holds only a view of `png`, so those bytes must outlive the picture.
    atlases_[name] = Atlas(parseXml(description), Picture::of(width, height, [png] { return Bitmap::fromPng(png); }));
}

std::optional<XmlElement> AssetManager::xml(std::string_view name) {
    const std::string* text = lookUp(documents_, "document", name);
    return text != nullptr ? std::optional(parseXml(*text)) : std::nullopt;
}

fs::path AssetManager::fileOf(std::string_view name) const {
    const auto found = files_.find(name);
    return found == files_.end() ? fs::path() : found->second;
}

const Atlas& AssetManager::atlas(std::string_view name) {
    static const Atlas EMPTY;
    const Atlas* found = lookUp(atlases_, "atlas", name);
    return found != nullptr ? *found : EMPTY;
}

Picture AssetManager::picture(std::string_view atlasName, std::string_view name) {
    if (const Picture* found = atlas(atlasName).find(name)) {
        return *found;
    }
    noteMissing("picture", name);
    return placeholder_;
}

Frames AssetManager::frames(std::string_view atlasName, std::string_view prefix) {
    Frames& frames = sequences_[fmt::format("{}/{}", atlasName, prefix)];
    if (!frames) {
        std::vector<Picture> pictures = atlas(atlasName).sequence(prefix);
        if (pictures.empty()) {
            noteMissing("frames", prefix);
            // Puts in one picture at least, so that no caller meets an empty sequence. The result
            // is kept and not looked up again.
            pictures.push_back(placeholder_);
        }
        frames = std::make_shared<const std::vector<Picture>>(std::move(pictures));
    }
    return frames;
}

const BitmapFont& AssetManager::font(std::string_view name) {
    static const BitmapFont EMPTY;
    const BitmapFont* found = lookUp(fonts_, "font", name);
    return found != nullptr ? *found : EMPTY;
}

std::shared_ptr<const SkeletonData> AssetManager::skeleton(std::string_view name) {
    Puppet* puppet = lookUp(puppets_, "puppet", name);
    if (puppet == nullptr) {
        return placeholderSkeleton();
    }
    // Returns at once if the background thread has claimed this puppet, hence the wait below. It
    // locks `bones_` itself, so it must run before the lock here is taken.
    readBones(name, *puppet);
    std::unique_lock lock(bones_);
    boneRead_.wait(lock, [&] { return puppet->read; });
    if (!puppet->fault.empty()) {
        // Faults are told here and not in `readBones`, which may run on the other thread, while
        // `missing_` has no lock.
        Log::warn("{}: {}", puppet->file.string(), puppet->fault);
        missing_.insert(fmt::format("puppet \"{}\"", name));
        // Cleared so that later calls return the placeholder without a new warning.
        puppet->fault.clear();
        puppet->data = placeholderSkeleton();
    }
    return puppet->data;
}

void AssetManager::readBones(std::string_view name, Puppet& puppet) {
    {
        const std::scoped_lock lock(bones_);
        // The first thread to get here claims the puppet, so its file is read once. The reading
        // itself is done without the lock, so that other threads are not held up by it.
        if (std::exchange(puppet.taken, true)) {
            return;
        }
    }
    std::shared_ptr<const SkeletonData> data;
    std::string fault;
    try {
        // Looked up directly, since `lookUp` would write to `missing_` from this thread.
        const auto atlas = atlases_.find(name);
        data = std::make_shared<SkeletonData>(
            SkeletonData::fromJson(readFile(puppet.file), atlas != atlases_.end() ? atlas->second : Atlas()));
    } catch (const std::exception& error) {
        fault = error.what();
    }
    const std::scoped_lock lock(bones_);
    puppet.data = std::move(data);
    puppet.fault = std::move(fault);
    // Set after a failure too, or `skeleton` would wait for ever.
    puppet.read = true;
    boneRead_.notify_all();
}

void AssetManager::prepareSkeletons() {
    // A reader that has finished is still joinable, so the puppets are gone through once until
    // `stopPreparing` clears it. None starts while files are loading, because `install` changes
    // the table that the thread walks.
    if (boneReader_.joinable() || loading()) {
        return;
    }
    boneReader_ = std::jthread([this](const std::stop_token& stop) {
        for (auto& [name, puppet] : puppets_) {
            // Checked between puppets, so a stop waits for the one being read.
            if (stop.stop_requested()) {
                return;
            }
            readBones(name, puppet);
        }
    });
}

void AssetManager::stopPreparing() {
    // A running reader is asked to stop and waited for.
    boneReader_ = std::jthread();
}

std::shared_ptr<const SkeletonData> AssetManager::placeholderSkeleton() const {
    // Half the width to the left and the full height up puts the middle of the square's foot on
    // the origin: -8 and -16 for 16 pixels.
    const SkeletonData::Attachment square{placeholder_, {-placeholder_.width() / 2, -placeholder_.height()}};
    const auto data = std::make_shared<SkeletonData>();
    data->bones.push_back({.name = "root"});
    data->slots.push_back({.name = "body", .attachment = "square"});
    data->skins["default"].emplace_back()["square"] = square;
    return data;
}

const Sound* AssetManager::sound(std::string_view name) {
    const Sound* found = lookUp(sounds_, "sound", name);
    if (found == nullptr || found->fault.empty()) {
        return found;
    }
    // Told as a missing one is, once; it is not there to be played.
    if (const auto [entry, isNew] = missing_.insert(fmt::format("sound \"{}\"", name)); isNew) {
        Log::warn("The {} is not played: {}: {}", *entry, found->file.string(), found->fault);
    }
    return nullptr;
}

template <class Asset>
Asset* AssetManager::lookUp(Table<Asset>& table, std::string_view kind, std::string_view name) {
    const auto found = table.find(name);
    if (found == table.end()) {
        noteMissing(kind, name);
        return nullptr;
    }
    return &found->second;
}

void AssetManager::noteMissing(std::string_view kind, std::string_view name) {
    // `insert` reports a new entry only the first time, so an asset asked for in every frame is
    // logged once.
    if (const auto [entry, isNew] = missing_.insert(fmt::format("{} \"{}\"", kind, name)); isNew) {
        Log::warn("The data folders have no {}", *entry);
    }
}

} // namespace nl
