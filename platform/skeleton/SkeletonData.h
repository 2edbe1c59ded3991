#pragma once

#include "platform/display/Picture.h"
#include "platform/skeleton/Timeline.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace nl {

class Atlas;

/// A bone's place relative to its parent.
struct BonePose {
    Point position;
    double degrees = 0;
    Point scale{1, 1};
};

struct Animation {
    struct Event {
        double time = 0;
        std::string name;
    };

    double duration = 0;
    std::vector<Timeline<double>> rotations;
    std::vector<Timeline<Point>> translations;
    std::vector<Timeline<Point>> scales;
    /// An empty name hides the slot.
    std::vector<Timeline<std::string>> attachments;
    std::vector<Timeline<double>> alphas;
    /// In time order.
    std::vector<Event> events;
};

/// What all puppets of one kind share. The file's form is in docs/asset-formats.md.
struct SkeletonData {
    struct Bone {
        std::string name;
        /// Always an earlier bone.
        std::optional<std::size_t> parent;
        BonePose setup;
        bool upright = false;
    };

    struct Slot {
        std::string name;
        std::size_t bone = 0;
        std::string attachment;
    };

    struct Attachment {
        Picture picture;
        Point offset;
        /// Turns the picture, with its offset, about the bone.
        Transform turn;
    };

    template <class Value>
    using ByName = std::map<std::string, Value, std::less<>>;
    /// For each slot, its attachments.
    using Skin = std::vector<ByName<Attachment>>;

    std::vector<Bone> bones;
    std::vector<Slot> slots;
    ByName<Skin> skins;
    ByName<Animation> animations;

    /// Throws a std::exception with the reason when the description is malformed or the atlas lacks a picture.
    static SkeletonData fromJson(std::string_view json, const Atlas& atlas);
    /// Checks only that the description is JSON, in well under half the time that reading it takes. Throws a
    /// std::exception with the reason.
    static void checkSyntax(std::string_view json);

    std::optional<std::size_t> findBone(std::string_view name) const;
    std::optional<std::size_t> findSlot(std::string_view name) const;
    /// Null when there is none of that name.
    const Skin* findSkin(std::string_view name) const;
    const Animation* findAnimation(std::string_view name) const;
};

} // namespace nl
