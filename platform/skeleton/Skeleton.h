#pragma once

#include "platform/display/Node.h"
#include "platform/skeleton/SkeletonData.h"

#include <functional>

namespace nl {

/// A posed, animated puppet in the display tree. It moves on the animation clock while it is on the stage.
class Skeleton : public Node {
public:
    /// Multiplies the whole puppet's colours. Below 0 counts as 0, which leaves a black silhouette.
    struct Multipliers {
        double red = 1;
        double green = 1;
        double blue = 1;
    };

    Multipliers multipliers;
    double timeScale = 1;
    /// Hears the animations' events. It may change the animation, or remove the puppet.
    std::function<void(const std::string&)> onEvent;

    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *data_; }

    /// An unknown name leaves only the default skin.
    void setSkin(std::string_view skinName);
    /// False, with nothing changed, when the slot is unknown or neither skin has the attachment.
    bool setAttachment(std::string_view slotName, std::string_view attachment);

    /// Starts an animation, fading over from the one that is playing. False, with nothing changed, for an unknown one.
    bool play(std::string_view animationName, bool loop, double crossFadeSeconds = 0);
    /// Seconds since the animation began, and its length; 0 with none.
    double time() const { return current_.time; }
    double duration() const { return current_.animation != nullptr ? current_.animation->duration : 0; }

    /// Poses the bones for the animation's present time, as every `advance` does.
    void apply();
    /// Until the next `apply`.
    void setToSetupPose();

    /// In the skeleton's own space; its origin for an unknown bone.
    Point bonePosition(std::string_view boneName) const;

    bool animated() const override { return true; }
    void advance(double seconds) override;
    Rect contentBounds() const override;
    void paint(Canvas& canvas, const DrawState& state) const override;

private:
    struct Playback {
        const Animation* animation = nullptr;
        bool loop = false;
        double time = 0;
        /// How many events it has raised, over all its passes.
        std::size_t eventsRaised = 0;

        double timeInPass() const;
        std::vector<const Animation::Event*> takeDueEvents();
    };

    struct SlotPose {
        /// What the animation shows in place of the slot's own attachment, if it says.
        const std::string* keyedAttachment = nullptr;
        double alpha = 1;
    };

    struct Pose {
        std::vector<BonePose> bones;
        std::vector<SlotPose> slots;
    };

    void sample(const Playback& playback, Pose& pose) const;
    void blendInFadingPose();
    void placeBones();
    const SkeletonData::Attachment* findAttachment(std::size_t slot, std::string_view attachment) const;
    const SkeletonData::Attachment* shownIn(std::size_t slot) const;

    std::shared_ptr<const SkeletonData> data_;
    const SkeletonData::Skin* defaultSkin_;
    const SkeletonData::Skin* skin_ = nullptr;
    std::vector<std::string> attachments_;

    Playback current_;
    Playback fading_;
    double crossFadeSeconds_ = 0;
    Pose pose_;
    Pose fadingPose_;
    std::vector<Transform> boneTransforms_;
};

} // namespace nl
