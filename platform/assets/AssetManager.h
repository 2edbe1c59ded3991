#pragma once

#include "platform/assets/LoadingQueue.h"
#include "platform/audio/Sound.h"
#include "platform/display/Atlas.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/Clip.h"
#include "platform/display/TexturePages.h"
#include "platform/xml/Xml.h"

#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

namespace nl {

struct SkeletonData;

/// Loads folders of files and hands out what they hold by base name. The kinds are in docs/asset-formats.md.
///
/// Asking for what is not there is logged once, listed in `missing` and answered with a placeholder or with null.
class AssetManager {
public:
    /// The folders to come are found under `root`.
    explicit AssetManager(std::filesystem::path root);
    ~AssetManager();

    const std::filesystem::path& root() const { return root_; }

    /// Queues a folder with all its sub-folders. Throws `FileError` when it cannot be listed.
    void enqueue(const std::filesystem::path& folder);
    /// Loads files for about that long, and answers the share of them that is in. Throws `FileError`. A simulated clock
    /// stands still meanwhile, so that there one call loads them all.
    double loadFor(int milliseconds);
    bool loading() const { return !queue_.empty(); }

    /// An atlas from memory, for what is built into the program, whose bytes must last as long as this. It has a
    /// texture of its own, so that it can be drawn while the shared pages are still filling.
    void addAtlas(const std::string& name, std::string_view description, std::string_view png);

    /// Puts these atlases on the fonts' pages, apart from the rest: what every screen shows, so that a screen that
    /// shows nothing else makes only those textures. It holds for the atlases loaded from then on.
    void shareFontPages(std::set<std::string, std::less<>> atlases) { withFonts_ = std::move(atlases); }

    /// Parsed anew each time, so that whole episodes do not lie about in memory.
    std::optional<XmlElement> xml(std::string_view name);
    /// The file that a document or an atlas was loaded from; empty for an unknown name.
    std::filesystem::path fileOf(std::string_view name) const;

    /// An empty atlas for an unknown name. Its `find` suits pictures that may rightly be absent.
    const Atlas& atlas(std::string_view name);
    Picture picture(std::string_view atlasName, std::string_view name);
    /// The pictures whose names begin with `prefix`, in name order. The same list each time.
    Frames frames(std::string_view atlasName, std::string_view prefix);

    const BitmapFont& font(std::string_view name);
    std::shared_ptr<const SkeletonData> skeleton(std::string_view name);
    /// Reads the bones of every puppet not yet asked for on another thread, so that no first showing waits for them.
    /// It does nothing while loading; loading more stops it. No atlas may be added meanwhile.
    void prepareSkeletons();
    /// Null for a sound whose file cannot be played, as for a missing one.
    const Sound* sound(std::string_view name);

    const std::set<std::string>& missing() const { return missing_; }

private:
    template <class Asset>
    using Table = std::map<std::string, Asset, std::less<>>;

    /// Reading every puppet's bones would take a good part of the start, so each is only checked as it loads, and read
    /// when it is first asked for.
    /// Its description is read again from the file when its bones are, rather than kept meanwhile.
    struct Puppet {
        std::filesystem::path file;
        std::shared_ptr<const SkeletonData> data;
        /// Why its bones could not be read, told to whoever asks first.
        std::string fault;
        /// Under `bones_`: whether a thread has begun reading it, and whether `data` or `fault` is set.
        bool taken = false;
        bool read = false;
    };

    /// Reads a puppet's bones from its file, unless a thread has begun to already. Any thread may call it.
    void readBones(std::string_view name, Puppet& puppet);
    void stopPreparing();

    /// Puts what a file holds in its table.
    void install(const std::filesystem::path& file, AssetFile contents);
    std::shared_ptr<const SkeletonData> placeholderSkeleton() const;

    template <class Asset>
    Asset* lookUp(Table<Asset>& table, std::string_view kind, std::string_view name);
    void noteMissing(std::string_view kind, std::string_view name);

    std::filesystem::path root_;
    LoadingQueue queue_;
    std::size_t queued_ = 0;

    TexturePages pages_;
    std::set<std::string, std::less<>> withFonts_;
    Picture placeholder_;
    Table<std::filesystem::path> files_;
    Table<std::string> documents_;
    Table<Atlas> atlases_;
    Table<Frames> sequences_;
    Table<BitmapFont> fonts_;
    Table<Puppet> puppets_;
    Table<Sound> sounds_;
    std::set<std::string> missing_;

    std::mutex bones_;
    std::condition_variable boneRead_;
    /// Last, so that it stops before anything that it reads goes.
    std::jthread boneReader_;
};

} // namespace nl
