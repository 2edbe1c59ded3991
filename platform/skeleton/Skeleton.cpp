/*
 * Plays animations on a tree of bones and draws the pictures attached to them. Each advance moves
 * the clocks, samples the current animation into pose_, blends in the previous one while a
 * cross-fade lasts, and turns the pose into boneTransforms_; then it raises the events that came
 * due. Painting, bounds and bonePosition read those stored results, so a change of animation shows
 * after the next apply. Bones, slots and skins are addressed by their index in the shared
 * SkeletonData, which also owns the animations and names that the raw pointers here refer to.
 */
#include "platform/skeleton/Skeleton.h"

#include "platform/display/Image.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Numbers.h"

#include <utility>

namespace nl {
namespace {

Rgb tintOf(const Skeleton::Multipliers& multipliers) {
    // Clamped so that a large factor cannot spill into the neighbouring channel: 2 would give 510.
    // Red 1, green 0.2 and blue 0 make 0xFF3300.
    const auto channel = [](double factor) { return static_cast<Rgb>(std::clamp(roundToInt(factor * 255), 0, 255)); };
    return channel(multipliers.red) << 16 | channel(multipliers.green) << 8 | channel(multipliers.blue);
}

} // namespace

double Skeleton::Playback::timeInPass() const {
    // A looping time of 2.5 in an animation of 1 second gives 0.5. A length of 0 is kept from
    // fmod, which would return NaN; without looping, the time runs on past the end.
    return loop && animation->duration > 0 ? std::fmod(time, animation->duration) : time;
}

std::vector<const Animation::Event*> Skeleton::Playback::takeDueEvents() {
    const auto& events = animation->events;
    // Anything shorter than a step would have several passes' events due at once.
    const bool repeats = loop && animation->duration >= Clock::STEP_SECONDS;
    std::vector<const Animation::Event*> due;
    while (!events.empty() && (repeats || eventsRaised < events.size())) {
        // The running count yields both the pass and the event. With events at 0.2 and 0.7 in a
        // 1-second loop, a count of 3 means pass 1, event 1, due at 1.7. Stopping at the first
        // event not yet due relies on the list being sorted by time.
        const std::size_t pass = eventsRaised / events.size();
        const Animation::Event& event = events[eventsRaised % events.size()];
        if (static_cast<double>(pass) * animation->duration + event.time > time + Clock::SLACK_SECONDS) {
            break;
        }
        due.push_back(&event);
        ++eventsRaised;
    }
    return due;
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)), defaultSkin_(data_->findSkin("default")), boneTransforms_(data_->bones.size()) {
    for (const SkeletonData::Slot& slot : data_->slots) {
        attachments_.push_back(slot.attachment);
    }
    // Gives the pose and the bone transforms their first values, so the puppet can be measured or
    // painted before any animation plays.
    setToSetupPose();
}

void Skeleton::setSkin(std::string_view skinName) {
    skin_ = data_->findSkin(skinName);
}

bool Skeleton::setAttachment(std::string_view slotName, std::string_view attachment) {
    const auto slot = data_->findSlot(slotName);
    if (!slot || findAttachment(*slot, attachment) == nullptr) {
        return false;
    }
    // Shows only while the animation keys no attachment for this slot, since a keyed name takes
    // precedence.
    attachments_[*slot] = attachment;
    return true;
}

bool Skeleton::play(std::string_view animationName, bool loop, double crossFadeSeconds) {
    const Animation* animation = data_->findAnimation(animationName);
    if (animation == nullptr) {
        return false;
    }
    // The new playback starts at time 0 with no events raised. The old one keeps its own time and
    // goes on moving during the fade; whatever it was itself fading from is dropped.
    fading_ = std::exchange(current_, {animation, loop});
    crossFadeSeconds_ = crossFadeSeconds;
    return true;
}

void Skeleton::advance(double seconds) {
    if (current_.animation == nullptr || timeScale == 0) {
        return;
    }
    current_.time += seconds * timeScale;
    fading_.time += seconds * timeScale;
    // The pose is updated before the events go out, so a listener that asks for a bone's position
    // gets the present one. The due events are gathered before the first call, so a listener may
    // call play without disturbing the loop.
    apply();
    for (const Animation::Event* event : current_.takeDueEvents()) {
        if (onEvent) {
            onEvent(event->name);
        }
    }
}

void Skeleton::apply() {
    sample(current_, pose_);
    // With a fade of 0 seconds, a time of 0 or more fails this test, which keeps the blend from
    // dividing by 0.
    if (fading_.animation != nullptr && current_.time < crossFadeSeconds_) {
        blendInFadingPose();
    }
    placeBones();
}

void Skeleton::setToSetupPose() {
    sample({}, pose_);
    placeBones();
}

void Skeleton::sample(const Playback& playback, Pose& pose) const {
    pose.bones.resize(data_->bones.size());
    // Every sample starts again from the setup pose, because rotations and translations are added
    // to it and scales multiplied into it. A setup of 30 degrees and a key of 15 give 45, however
    // often this runs.
    std::ranges::transform(data_->bones, pose.bones.begin(), &SkeletonData::Bone::setup);
    pose.slots.assign(data_->slots.size(), {});
    if (playback.animation == nullptr) {
        return;
    }
    const double time = playback.timeInPass();
    for (const auto& timeline : playback.animation->rotations) {
        pose.bones[timeline.target].degrees += timeline.valueAt(time);
    }
    for (const auto& timeline : playback.animation->translations) {
        Point& position = pose.bones[timeline.target].position;
        position = position + timeline.valueAt(time);
    }
    for (const auto& timeline : playback.animation->scales) {
        Point& scale = pose.bones[timeline.target].scale;
        const Point factor = timeline.valueAt(time);
        scale = {scale.x * factor.x, scale.y * factor.y};
    }
    for (const auto& timeline : playback.animation->attachments) {
        // Points at the name inside the animation's key, which data_ keeps alive.
        pose.slots[timeline.target].keyedAttachment = &timeline.keyAt(time).value;
    }
    for (const auto& timeline : playback.animation->alphas) {
        pose.slots[timeline.target].alpha = timeline.valueAt(time);
    }
}

void Skeleton::blendInFadingPose() {
    sample(fading_, fadingPose_);
    const double share = current_.time / crossFadeSeconds_;
    for (std::size_t i = 0; i < pose_.bones.size(); ++i) {
        const BonePose& from = fadingPose_.bones[i];
        BonePose& to = pose_.bones[i];
        // From 350 to 10 degrees the difference is -340, whose remainder is 20: halfway through
        // the fade the bone stands at 360, not at 180.
        const double shortestTurn = std::remainder(to.degrees - from.degrees, 360);
        // Mirroring changes at once, as attachments do: blended, it would squeeze the part through nothing.
        const Point fromScale{std::copysign(from.scale.x, to.scale.x), std::copysign(from.scale.y, to.scale.y)};
        to = {mix(from.position, to.position, share), from.degrees + shortestTurn * share,
              mix(fromScale, to.scale, share)};
    }
    for (std::size_t i = 0; i < pose_.slots.size(); ++i) {
        pose_.slots[i].alpha = mix(fadingPose_.slots[i].alpha, pose_.slots[i].alpha, share);
    }
}

void Skeleton::placeBones() {
    for (std::size_t i = 0; i < pose_.bones.size(); ++i) {
        const SkeletonData::Bone& bone = data_->bones[i];
        const BonePose& pose = pose_.bones[i];
        // The parent's transform is already the new one, because a bone's parent has to come
        // earlier in the list. An upright bone takes only its place from the parent, not the
        // parent's turn or scale.
        const Transform parent = bone.parent ? boneTransforms_[*bone.parent] : Transform{};
        const double radians = toRadians(pose.degrees);
        boneTransforms_[i] = bone.upright
                                 ? Transform::of(parent.apply(pose.position), pose.scale.x, pose.scale.y, radians)
                                 : parent * Transform::of(pose.position, pose.scale.x, pose.scale.y, radians);
    }
}

Point Skeleton::bonePosition(std::string_view boneName) const {
    const auto bone = data_->findBone(boneName);
    return bone ? boneTransforms_[*bone].apply(Point{}) : Point{};
}

const SkeletonData::Attachment* Skeleton::findAttachment(std::size_t slot, std::string_view attachment) const {
    // The chosen skin is asked first, and the default skin fills in what it lacks.
    for (const SkeletonData::Skin* skin : {skin_, defaultSkin_}) {
        if (skin == nullptr) {
            continue;
        }
        if (const auto found = (*skin)[slot].find(attachment); found != (*skin)[slot].end()) {
            return &found->second;
        }
    }
    return nullptr;
}

const SkeletonData::Attachment* Skeleton::shownIn(std::size_t slot) const {
    const std::string* keyed = pose_.slots[slot].keyedAttachment;
    // A keyed name found in neither skin hides the slot; it does not fall back to the slot's own
    // attachment.
    return findAttachment(slot, keyed != nullptr ? *keyed : attachments_[slot]);
}

Rect Skeleton::contentBounds() const {
    Rect all;
    for (std::size_t slot = 0; slot < attachments_.size(); ++slot) {
        if (const auto* shown = shownIn(slot); shown != nullptr && pose_.slots[slot].alpha > 0) {
            const Rect area{shown->offset.x, shown->offset.y, shown->picture.width(), shown->picture.height()};
            all = all.united((boneTransforms_[data_->slots[slot].bone] * shown->turn).apply(area));
        }
    }
    return all;
}

void Skeleton::paint(Canvas& canvas, const DrawState& state) const {
    const Rgb tint = tintOf(multipliers);
    DrawState part = state;
    for (std::size_t slot = 0; slot < attachments_.size(); ++slot) {
        if (const auto* shown = shownIn(slot)) {
            // Applied from right to left: the attachment's turn, which also turns its offset, then
            // the bone, then the puppet's place on the canvas. Slots are painted in list order, so
            // later ones cover earlier ones.
            part.transform = state.transform * boneTransforms_[data_->slots[slot].bone] * shown->turn;
            part.alpha = state.alpha * pose_.slots[slot].alpha;
            paintPicture(canvas, part, shown->picture, shown->offset, tint);
        }
    }
}

} // namespace nl
