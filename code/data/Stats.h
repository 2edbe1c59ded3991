#pragma once

#include "code/data/Equipment.h"
#include "code/data/Special.h"
#include "code/data/Type.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace nl {

struct Gambit;
struct Skill;
class Stats;

using StatsPtr = std::shared_ptr<Stats>;
/// A foe's actions in order of priority, shared with the table row that they came from. May be null.
using Arsenal = std::shared_ptr<const std::vector<Gambit>>;

enum class LifeType { MIASMA = 0, ALIVE = 1, DEITY = 3 };

/// A character in one of their variations; for a miasmon, its puppet and 0.
struct CastRef {
    std::string id;
    int variation = 0;

    /// Reads "id:variation". A missing variation is 0.
    static CastRef parse(std::string_view entry);
    bool operator==(const CastRef&) const = default;
};

/// How a character stands and feels between battles.
struct RestingMood {
    static constexpr int NO_EXCITEMENT = -1;

    int excitement = NO_EXCITEMENT; ///< in percent
    int pose = 0;
    int face = 0;

    bool operator==(const RestingMood&) const = default;
};

/// The record of anything that fights or is shown with values: its nature, equipment, battle state and what follows
/// from them.
class Stats {
public:
    static constexpr char PARAGON_MARK = '*';
    static constexpr int MAX_RESISTANCE = 4;
    static constexpr std::size_t RESISTED_SENTIMENTS = 9;

    Stats(std::string name, Sentiment ownSentiment, int baseWillpower, std::string_view runeCode, int ownSensitivity,
          LifeType life = LifeType::MIASMA, std::optional<CastRef> cast = {}, std::string species = {},
          Arsenal gambits = {}, Equipment equipment = {}, std::optional<RestingMood> restingMood = {});

    /// A species id without its paragon mark.
    static std::string monID(std::string_view speciesId);
    static bool isParagonID(std::string_view speciesId) { return speciesId.starts_with(PARAGON_MARK); }
    static std::string paragonID(std::string_view speciesId) { return PARAGON_MARK + monID(speciesId); }

    /// The name for display, after the paragon glyph while the record is marked.
    std::string name() const;
    std::string totemRefPure() const { return monID(totemRef); }
    /// The id in the cast reference; empty without one.
    std::string characterID() const { return character ? character->id : ""; }
    bool has(Special trait) const { return special.contains(trait); }
    bool hasMood(Sentiment battleMood) const;

    /// Rebuilds every derived field.
    void recalculate();
    /// A full recovery.
    void restore(bool resetShifts = true);
    /// A foe takes part until its rapport is full; anybody else until their willpower is gone.
    bool alive() const;
    /// "e", "hp" or "hp%"; 0 for any other key.
    double getStat(std::string_view key) const;
    /// A fresh record of the same nature and equipment, without battle state or the paragon mark.
    StatsPtr clone() const;

    // Nature.
    std::string _name;
    Sentiment sentiment;
    LifeType lifeType;
    Arsenal arsenal;
    std::string totemRef; ///< a miasmon's species id; empty for anybody else
    std::optional<CastRef> character;
    int baseHP;
    int sensitivity; ///< in percent: the resting excitement, and how much a drain excites
    Runes baseRunes;
    std::optional<RestingMood> mood;
    Equipment equip;

    // Battle state.
    int hp = 0;                  ///< a party member's willpower; the rapport built with a foe
    double emotion = 0;          ///< excitement, 0 to 1
    int kocount = 0;             ///< turns until an exhausted member rises
    int countdown = 0;           ///< turns that a foe has taken
    std::vector<Sentiment> stfx; ///< moods in force
    Runes statmod{};             ///< rune shifts received

    // Derived by recalculate().
    int maxhp = 0;
    Runes runes{};
    std::array<double, Type::FORM_OFFSET + Type::FORM_COUNT> empower{};
    EnumTable<Sentiment, int, RESISTED_SENTIMENTS> resist{};
    std::vector<Sentiment> immune;
    std::set<Special> special;

private:
    void deriveFromNature();
    void deriveFromWorn(const Skill& skill);
    void deriveFromBoons();
    void applyShifts();
    void changeResistance(Sentiment against, int change);
    void changeRunes(const Runes& change);
};

} // namespace nl
