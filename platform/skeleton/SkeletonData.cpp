/*
 * Builds a skeleton's bones, slots, skins and animations from JSON, and looks them up by name.
 * fromJson reads the sections in order of dependence, and each reader resolves the names it meets
 * into indices against the data gathered so far, so playback needs no lookup for its targets. An
 * unknown bone, slot, picture or easing throws, and no partial skeleton is returned. Members that
 * may be missing pass through optionalMember, which makes an absent one look like a null.
 */
#include "platform/skeleton/SkeletonData.h"

#include "platform/display/Atlas.h"
#include "platform/runtime/Numbers.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <array>

namespace nl {
namespace {

using Json = nlohmann::json;

template <class Named>
std::optional<std::size_t> indexOf(const std::vector<Named>& list, std::string_view name) {
    // A linear search that settles on the first of several equal names.
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? std::nullopt : std::optional<std::size_t>(found - list.begin());
}

template <class Value>
const Value* entryOf(const SkeletonData::ByName<Value>& table, std::string_view name) {
    const auto found = table.find(name);
    return found == table.end() ? nullptr : &found->second;
}

[[noreturn]] void refuseUnknown(std::string_view kind, std::string_view name) {
    throw std::runtime_error(fmt::format("there is no {} \"{}\"", kind, name));
}

std::size_t required(std::optional<std::size_t> index, std::string_view kind, std::string_view name) {
    if (!index) {
        refuseUnknown(kind, name);
    }
    return *index;
}

/// A member that may be left out.
const Json& optionalMember(const Json& object, const char* key) {
    // Static because a reference to it is returned. Looping over a null runs zero times, so
    // callers can walk a missing list or object without a test.
    static const Json NOTHING;
    const auto found = object.find(key);
    return found == object.end() ? NOTHING : *found;
}

/// Pixels, degrees and seconds all stay far below the limit, which keeps every later product finite.
double numberOf(const Json& value) {
    constexpr double LIMIT = 1e5;
    // Out-of-range numbers are pulled to the limit, not refused: 1e7 becomes 1e5. A value that is
    // not a number throws.
    return std::clamp(value.get<double>(), -LIMIT, LIMIT);
}

double numberOr(const Json& object, const char* key, double fallback) {
    const Json& value = optionalMember(object, key);
    return value.is_null() ? fallback : numberOf(value);
}

Easing easingOf(const Json& key, std::size_t index) {
    // The position in this list is cast straight to Easing, so the order must match the
    // enumerators: "inOut" becomes the value 3.
    constexpr std::array<std::string_view, 5> NAMES{"linear", "in", "out", "inOut", "step"};
    // The easing is the last, optional element of a key, and `index` is where it would stand. A
    // key that ends before it is linear.
    const std::string name = index < key.size() ? key.at(index) : "linear";
    const auto* found = std::ranges::find(NAMES, name);
    if (found == NAMES.end()) {
        refuseUnknown("easing", name);
    }
    return static_cast<Easing>(found - NAMES.begin());
}

// A key is an array of time, value and easing; readTimeline reads the time for all kinds of key.
void readKey(const Json& key, Timeline<double>::Key& into) {
    into.value = numberOf(key.at(1));
    into.easing = easingOf(key, 2);
}

// The two coordinates take places 1 and 2, which moves the easing to 3.
void readKey(const Json& key, Timeline<Point>::Key& into) {
    into.value = {numberOf(key.at(1)), numberOf(key.at(2))};
    into.easing = easingOf(key, 3);
}

void readKey(const Json& key, Timeline<std::string>::Key& into) {
    // A null name becomes an empty one. No easing is read, as names cannot be blended.
    into.value = key.at(1).is_null() ? "" : key.at(1).get<std::string>();
}

template <class Value>
void readTimeline(const Json& keys, std::size_t target, std::vector<Timeline<Value>>& into) {
    Timeline<Value> timeline{.target = target};
    for (const Json& key : keys) {
        readKey(key, timeline.keys.emplace_back());
        timeline.keys.back().time = numberOf(key.at(0));
    }
    // Keys must be in the order of their times, though two may share one. This runs after numberOf
    // has limited the times, so it checks the values that are stored.
    if (!std::ranges::is_sorted(timeline.keys, {}, &Timeline<Value>::Key::time)) {
        throw std::runtime_error("a timeline's keys are out of order");
    }
    // A timeline without keys is dropped, so sampling can count on at least one key in each.
    if (!timeline.keys.empty()) {
        into.push_back(std::move(timeline));
    }
}

SkeletonData::Bone readBone(const Json& json, const SkeletonData& data) {
    SkeletonData::Bone bone{.name = json.at("name"), .upright = json.value("upright", false)};
    if (const std::string parent = json.value("parent", ""); !parent.empty()) {
        // The bone being read is not in `data` yet, so a parent can only be one listed before it.
        // That rules out cycles and lets Skeleton::placeBones work through the list in a single
        // pass.
        bone.parent = required(data.findBone(parent), "earlier bone", parent);
    }
    // A missing scale counts as 1 and other missing values as 0, which leaves the bone unturned
    // and unscaled at its parent's origin.
    bone.setup = {.position = {numberOr(json, "x", 0), numberOr(json, "y", 0)},
                  .degrees = numberOr(json, "rotation", 0),
                  .scale = {numberOr(json, "scaleX", 1), numberOr(json, "scaleY", 1)}};
    return bone;
}

SkeletonData::Slot readSlot(const Json& json, const SkeletonData& data) {
    const std::string bone = json.at("bone");
    const Json& attachment = optionalMember(json, "attachment");
    return {json.at("name"), required(data.findBone(bone), "bone", bone), attachment.is_null() ? "" : attachment};
}

SkeletonData::Skin readSkin(const Json& json, const SkeletonData& data, const Atlas& atlas) {
    // One table for each slot, found by the slot's index, so the slots have to be complete before
    // any skin is read. Slots the skin does not mention keep an empty table.
    SkeletonData::Skin skin(data.slots.size());
    for (const auto& [slot, attachments] : json.items()) {
        for (const auto& [name, attachment] : attachments.items()) {
            const std::string image = attachment.at("image");
            const Picture* picture = atlas.find(image);
            if (picture == nullptr) {
                refuseUnknown("picture", image);
            }
            const Point offset{numberOr(attachment, "x", 0), numberOr(attachment, "y", 0)};
            const auto turn = Transform::of({}, 1, 1, toRadians(numberOr(attachment, "rotation", 0)));
            skin[required(data.findSlot(slot), "slot", slot)][name] = {*picture, offset, turn};
        }
    }
    return skin;
}

/// Takes in every value and keeps none; only a fault in the syntax stops it.
struct SyntaxCheck : nlohmann::json_sax<Json> {
    // Returning true tells the parser to go on; false would end the parse early.
    bool null() override { return true; }
    bool boolean(bool /*value*/) override { return true; }
    bool number_integer(number_integer_t /*value*/) override { return true; }
    bool number_unsigned(number_unsigned_t /*value*/) override { return true; }
    bool number_float(number_float_t /*value*/, const string_t& /*text*/) override { return true; }
    bool string(string_t& /*value*/) override { return true; }
    bool binary(binary_t& /*value*/) override { return true; }
    bool start_object(std::size_t /*elements*/) override { return true; }
    bool key(string_t& /*value*/) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t /*elements*/) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::detail::exception& error) override {
        // Rethrown as std::runtime_error, since the library's own exceptions do not derive from
        // it.
        throw std::runtime_error(error.what());
    }
};

Animation readAnimation(const Json& json, const SkeletonData& data) {
    // A negative duration becomes 0, which gives the clamp of the event times below a valid range.
    Animation animation{.duration = std::max(numberOf(json.at("duration")), 0.0)};
    for (const auto& [name, timelines] : optionalMember(json, "bones").items()) {
        const std::size_t bone = required(data.findBone(name), "bone", name);
        readTimeline(optionalMember(timelines, "rotate"), bone, animation.rotations);
        readTimeline(optionalMember(timelines, "translate"), bone, animation.translations);
        readTimeline(optionalMember(timelines, "scale"), bone, animation.scales);
    }
    for (const auto& [name, timelines] : optionalMember(json, "slots").items()) {
        const std::size_t slot = required(data.findSlot(name), "slot", name);
        readTimeline(optionalMember(timelines, "attachment"), slot, animation.attachments);
        readTimeline(optionalMember(timelines, "alpha"), slot, animation.alphas);
    }
    for (const Json& event : optionalMember(json, "events")) {
        // An event beyond the end is moved to the end: at 1.4 in a 1-second animation it is raised
        // at 1. Otherwise it would fall into the next pass of a loop.
        animation.events.push_back({std::clamp(numberOf(event.at(0)), 0.0, animation.duration), event.at(1)});
    }
    // Playback::takeDueEvents stops at the first event not yet due, so it needs this order. The
    // stable sort keeps events of the same time in the order of the file.
    std::ranges::stable_sort(animation.events, {}, &Animation::Event::time);
    return animation;
}

} // namespace

SkeletonData SkeletonData::fromJson(std::string_view json, const Atlas& atlas) {
    const Json root = Json::parse(json);
    SkeletonData data;
    for (const Json& bone : root.at("bones")) {
        // Each bone is added before the next is read, so that a child can find its parent. Slots
        // then look up bones, skins look up slots, and animations look up both, which fixes the
        // order of these loops.
        data.bones.push_back(readBone(bone, data));
    }
    for (const Json& slot : root.at("slots")) {
        data.slots.push_back(readSlot(slot, data));
    }
    for (const auto& [name, skin] : root.at("skins").items()) {
        data.skins[name] = readSkin(skin, data, atlas);
    }
    for (const auto& [name, animation] : root.at("animations").items()) {
        data.animations[name] = readAnimation(animation, data);
    }
    return data;
}

void SkeletonData::checkSyntax(std::string_view json) {
    SyntaxCheck check;
    // The result can be ignored because a syntax error leaves by exception. Unknown names and
    // missing members pass here; they are found by fromJson. No tree of values is built.
    Json::sax_parse(json, &check);
}

std::optional<std::size_t> SkeletonData::findBone(std::string_view name) const {
    return indexOf(bones, name);
}

std::optional<std::size_t> SkeletonData::findSlot(std::string_view name) const {
    return indexOf(slots, name);
}

const SkeletonData::Skin* SkeletonData::findSkin(std::string_view name) const {
    // The pointer leads into this object's own table, so it must not outlive the SkeletonData.
    return entryOf(skins, name);
}

const Animation* SkeletonData::findAnimation(std::string_view name) const {
    return entryOf(animations, name);
}

} // namespace nl
