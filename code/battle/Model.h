#pragma once

#include "code/data/Stats.h"
#include "code/utils/Ephemeral.h"

namespace nl {

class Skeleton;
class SpellFlower;
struct PuppetRow;

/// The puppet of a character or a miasmon. In a battle, the events of its animations drive the turns.
class Model : public Ephemeral {
public:
    /// An animation or a face, by its name or by its number in the puppet's row.
    struct Choice {
        std::string text;

        Choice(int number) : text(std::to_string(number)) {}
        Choice(const char* name) : text(name) {}
        Choice(std::string name) : text(std::move(name)) {}
    };

    /// The display name that marks a summoned puppet.
    static constexpr std::string_view SUMMON = "SUMMON";

    /// The id of the puppet drawn.
    const std::string type;
    /// The window between a spell's "react" and its "execute" is open.
    bool reactionChance = false;
    Rgb tintTarget = WHITE;
    int tintTimer = 0;

    explicit Model(StatsPtr stats, double atX = 0, double atY = 0, bool flip = false, const Choice& anim = 0,
                   const Choice& face = 0, bool silhouette = false);

    /// Which puppet draws a character in a variation.
    static std::string puppetOf(const CastRef& cast);

    const StatsPtr& stats() const { return stats_; }
    const Skeleton& skeleton() const { return *skeleton_; }
    /// The animation last asked for, by name.
    const std::string& animation() const { return animation_; }

    /// Asking for what is playing does not restart it, unless `instant`, which also skips the cross-fade and loops.
    /// One that the puppet lacks is logged, and answered with false.
    bool animate(const Choice& anim, const Choice& face = 0, bool instant = false);
    void defaultAnimation() { animate(0); }
    void returnToIdle() { animate(stats_->alive() ? "idle" : "fall"); }

    void emote(const Choice& face);
    /// Shows the face that the combatant's state calls for.
    void battleFace();
    /// Takes a variation, if given, and wears its skin from the row of `character` (by default the puppet's own).
    void setSkin(int variation = -1, std::string_view character = "");
    void reposition(double newX, double newY, bool flip);

    /// A pulse of colour, one second long, stepped by `update`.
    void tint(Rgb colour);
    /// A lasting tint, from none at amount 0 to the full colour at 1.
    void setTint(Rgb colour, double amount);
    void setRGBA(double red, double green, double blue, double alpha);
    void update() override;

    void freeze();
    void reset();

    /// In the parent's space: the body's centre, the head's, and where a speech balloon points.
    Point target() const;
    Point head() const;
    Point talkCoords() const;
    /// How much of the animation has played, from 0 to 1.
    double ratio() const;

private:
    std::string animationNamed(const Choice& anim) const;
    double crossFadeTo(std::string_view next) const;
    void tellBattleOf(std::string_view next);
    void onEvent(const std::string& event);
    void fadeAura();

    StatsPtr stats_;
    int variation_;
    const PuppetRow* row_;
    std::shared_ptr<Skeleton> skeleton_;
    std::shared_ptr<SpellFlower> aura_;
    std::string animation_;
};

} // namespace nl
