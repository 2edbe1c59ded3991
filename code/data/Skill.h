#pragma once

#include "code/data/Effect.h"
#include "code/data/Special.h"
#include "code/data/Type.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nl {

class Arena;
class Stats;

enum class SkillType {
    PASSIVE = -1,
    PHYSICAL = 0, ///< a summon
    MAGICAL = 1,  ///< sentimancy
    ITEM = 3,     ///< a potion
};

/// Whom the command wheel offers as a skill's targets.
enum class SkillTarget {
    TT_ANY,
    TT_SINGLE,
    TT_ALL,
    TT_ALL_FOES,
    TT_ALL_ALLIES,
    TT_SELF,
    TT_FOE,
    TT_ALLY,
    TT_ONE_FRIEND,
    TT_ONE_FOE,
};

/// Whose calm, in place of their excitement, gives a skill its potency.
enum class Invert { NEITHER, USER, TARGET, BOTH };

/// What a skill does. Every property is optional.
struct SkillProperties {
    struct MoodChance {
        Sentiment mood;
        double chance;
    };
    struct Empowerment {
        std::size_t entry;
        double change;
    };
    struct Resistance {
        Sentiment against;
        int change;
    };
    struct Guard {
        Sentiment against;
        double factor;
    };

    double pow = 0;    ///< the potency with which it builds rapport or drains willpower
    double heal = 0;   ///< the potency with which it restores willpower or takes rapport
    double dmgMod = 0; ///< a totem's bonus to the potency modifier
    Special special = Special::NONE;
    std::optional<Runes> statmod{}; ///< rune shifts given to the target
    Runes runesMod{};               ///< the change of the wearer's runes
    double emod = 0;                ///< the change of the target's excitement
    std::vector<Sentiment> cure{};
    std::vector<MoodChance> stfx{};
    std::optional<Empowerment> empower{};
    std::vector<Resistance> resist{};
    std::vector<Sentiment> immune{};
    Invert invert = Invert::NEITHER;
    bool targetsKOd = false;
    double potionHeal = 0; ///< willpower restored, as a fraction of the maximum
    double revive = 0;     ///< the fraction of the maximum with which an exhausted target rises
    bool noReact = false;
    bool white = false; ///< one potency both restores party members and builds rapport on foes
    std::optional<Guard> guard{};
    int wp = 0;      ///< willpower added to the wearer's maximum
    int kocount = 0; ///< when not 0, the turns for which it exhausts
};

/// A passive ability, a spell, a summon or a potion.
struct Skill : SkillProperties {
    using enum Flavour;
    using enum SkillType;
    using enum SkillTarget;

    static constexpr std::array RUNE_FLAVOUR_ORDER{REAL, ABSTRACT, TOUGH, FEELING, GRAVE, JOLLY};
    /// The id of every skill that is made from a totem.
    static constexpr std::string_view SUMMON_ID = "_SUMMON";

    static const std::vector<Skill> LIST;

    std::string id;
    std::string name;
    Sentiment sentiment;
    Flavour flavour;
    SkillType type;
    SkillTarget tt;
    /// The particle effect played on each target; empty for none.
    std::string pfx;
    /// The help text. A potion's skill carries its colour here, in hexadecimal.
    std::string desc;

    Skill(std::string ownId, std::string ownName, Sentiment ownSentiment, Flavour ownFlavour, SkillType ownType,
          SkillTarget targetType, std::string particles, SkillProperties properties, std::string help);

    static const Skill* find(std::string_view id);

    /// Places in a record's list of empowerments.
    static std::size_t empowerEntry(Sentiment of);
    static std::size_t empowerEntry(Flavour of);
    static std::size_t empowerEntry(Form of);

    /// The name after its rune and sentiment glyphs; a passive has neither.
    std::string fullname() const;

    /// Works out what this does when `user` casts it on `target`, one of `numTargets`, and applies it. A simulation
    /// changes nothing and takes the average luck. `arena`, when given, is told what there is to show.
    Effect execute(Stats& user, Stats& target, bool reaction = false, int numTargets = 1, bool simulate = false,
                   Arena* arena = nullptr) const;
};

} // namespace nl
