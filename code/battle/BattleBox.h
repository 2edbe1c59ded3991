#pragma once

#include "code/data/Stats.h"
#include "platform/display/Container.h"

namespace nl {

class Bar;
class EmotionHeart;
class Label;
class PotencyEmote;
struct Skill;

/// One combatant's status box: name, portrait, excitement, runes, and willpower or rapport.
class BattleBox : public Container {
public:
    static constexpr int WIDTH = 99;
    static constexpr int HEIGHT = 35;

    BattleBox(StatsPtr combatant, double atX, double atY);

    const StatsPtr& stats() const { return stats_; }
    /// What it covers of the screen.
    Rect area() const;

    /// The acting combatant's box is lit.
    void redraw(bool lit = false);
    void update();

    /// Shows on `layer` how much the skill would do to this combatant: level 0 when it would move no willpower or
    /// rapport.
    void showEmote(const Skill& skill, Stats& user, Container& layer);
    void removeEmote();
    const PotencyEmote* emote() const { return emote_.get(); }

private:
    void drawExcitement();
    std::optional<Rgb> moodAura() const;

    StatsPtr stats_;
    // These two outlast a redraw, so that they go on counting from where they were.
    std::shared_ptr<Bar> bar_;
    std::shared_ptr<Label> number_;
    /// Null while an exhaustion count stands in its place.
    std::shared_ptr<EmotionHeart> heart_;
    std::shared_ptr<PotencyEmote> emote_;
};

} // namespace nl
