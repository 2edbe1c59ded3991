/*
 * Plays a puppet's animations and faces, and turns the events inside the animations into steps of
 * the battle. `animate` tells the host what was asked for, resolves the name, starts the animation
 * and then sets the face. As it plays, the skeleton calls `onEvent`, which opens or closes the
 * reaction window, calls the host or asks for another animation. Without a current `PuppetHost`
 * the puppet still moves but drives nothing.
 */
#include "code/battle/Model.h"

#include "code/battle/PuppetHost.h"
#include "code/battle/PuppetRow.h"
#include "code/battle/SpellFlower.h"
#include "code/data/Arena.h"
#include "code/data/Character.h"
#include "code/data/Skill.h"
#include "code/gui/widgets/Director.h"
#include "code/utils/Colour.h"
#include "platform/assets/AssetManager.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Numbers.h"
#include "platform/skeleton/Skeleton.h"

namespace nl {
namespace {

template <std::size_t SIZE>
using Names = std::array<std::string_view, SIZE>;

constexpr Names<7> NO_LOOP{"rise", "fall", "stepto", "stepback", "victory", "hit", "guard"};
constexpr Names<6> BATTLE_ANIMATIONS{"hit", "spellcast", "fall", "stepto", "stepback", "victory"};
constexpr EnumTable<Sentiment, std::string_view, 6> MOOD_EMOTES{
    {"angry", "fear", "bliss", "hate", "inspired", "depressed"}};
constexpr Names<2> SPECIES_SKINS{"normal", "paragon"};

constexpr double POSE_CROSS_FADE = 0.3;
constexpr double BATTLE_CROSS_FADE = 0.2;
constexpr int TINT_FRAMES = 60;
constexpr double CALM_BELOW = 0.2;
constexpr double EXCITED_ABOVE = 0.8;
constexpr double TALK_OFFSET = -16;

bool among(std::span<const std::string_view> names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

/// Empty for an index outside the list.
std::string_view entryOf(std::span<const std::string_view> names, int index) {
    return index >= 0 && index < std::ssize(names) ? names[index] : "";
}

bool isNumber(const Model::Choice& choice) {
    return !std::isnan(parseNumber(choice.text));
}

// The first match wins: no hp, then the first status effect, then emotion. An effect without an
// entry in the table gives the usual face whatever the emotion; with no effects, 0.1 shuts the
// eyes, 0.5 is usual and 0.9 is intense.
std::string_view faceFor(const Stats& stats, std::string_view usual) {
    if (stats.hp == 0) {
        return "eyesshut";
    }
    if (!stats.stfx.empty()) {
        return MOOD_EMOTES.has(stats.stfx.front()) ? MOOD_EMOTES[stats.stfx.front()] : usual;
    }
    return stats.emotion < CALM_BELOW ? "eyesshut" : stats.emotion > EXCITED_ABOVE ? "intense" : usual;
}

} // namespace

// The order of the members matters: `type` is declared before `stats_`, so it reads the parameter
// before that is moved from. The later members must use `stats_`, and the row and the skeleton are
// looked up by the finished `type`.
Model::Model(StatsPtr stats, double atX, double atY, bool flip, const Choice& anim, const Choice& face, bool silhouette)
    : type(puppetOf(stats->character.value_or(CastRef{}))), stats_(std::move(stats)),
      variation_(stats_->has(Special::PARAGON) ? 1 : stats_->character.value_or(CastRef{}).variation),
      row_(PuppetRow::find(type)), skeleton_(make<Skeleton>(Director::assets->skeleton(type))) {
    reposition(atX, atY, flip);
    setSkin();
    skeleton_->onEvent = [this](const std::string& event) { onEvent(event); };
    animate(anim, face, true);
    if (silhouette) {
        setRGBA(-1, -1, -1, 1);
    }
}

std::string Model::puppetOf(const CastRef& cast) {
    const Variation* variation = Character::findVariation(cast);
    return variation != nullptr && !variation->altModel.empty() ? variation->altModel : cast.id;
}

bool Model::animate(const Choice& anim, const Choice& face, bool instant) {
    const PuppetHost* battle = PuppetHost::current();
    // The host gets the text as it was given, so a pose asked for by number starts no aura and
    // dismisses no summon.
    tellBattleOf(anim.text);
    const std::string next =
        anim.text == "idle" && battle != nullptr && battle->isWon() ? "victory" : animationNamed(anim);

    bool plays = true;
    if (instant) {
        plays = skeleton_->play(next, true);
        skeleton_->apply();
    } else if (next != animation_) {
        plays = skeleton_->play(next, !among(NO_LOOP, next), crossFadeTo(next));
    }
    // On failure the old name stays, so the next request is compared with the last animation that
    // did start.
    if (plays) {
        animation_ = next;
    } else {
        Log::warn("The puppet {} has no animation \"{}\"", type, anim.text);
    }

    // In a battle where nobody is talking, the combatant's state decides the face and the argument
    // is ignored.
    if (battle != nullptr && !battle->isTalking()) {
        battleFace();
    } else {
        emote(face);
    }
    return plays;
}

// Poses count from 0, so "2" is the third in the row, and a number outside the list gives an empty
// name. Without a row, every number means "idle".
std::string Model::animationNamed(const Choice& anim) const {
    if (!isNumber(anim)) {
        return anim.text;
    }
    return std::string(row_ != nullptr ? entryOf(row_->poses, parseInt(anim.text)) : "idle");
}

// From "idle" to "hit" takes 0.2, and between two poses of the row 0.3. Any other change is a cut,
// and the first rule wins where both fit.
double Model::crossFadeTo(std::string_view next) const {
    if (animation_ == "idle" && among(BATTLE_ANIMATIONS, next)) {
        return BATTLE_CROSS_FADE;
    }
    return row_ != nullptr && among(row_->poses, animation_) && among(row_->poses, next) ? POSE_CROSS_FADE : 0;
}

void Model::tellBattleOf(std::string_view next) {
    PuppetHost* battle = PuppetHost::current();
    if (battle == nullptr) {
        return;
    }
    const Skill* skill = battle->skillInUse();
    if (skill != nullptr && skill->type != Skill::ITEM &&
        (next == "spellcast" || (next == "summon" && skill->id == "_SUMMON"))) {
        // An earlier aura must start fading before its pointer is replaced, or nothing here could
        // fade it later. Index 0 puts the new one behind the puppet.
        fadeAura();
        aura_ = std::make_shared<SpellFlower>(skill->sentiment);
        insert(aura_, 0);
    }
    if (next == "fall") {
        battle->summonDismiss();
    }
}

void Model::emote(const Choice& face) {
    // A puppet without a face slot, such as a masked god's, has nothing to show a face on.
    if (row_ == nullptr || row_->faces.empty() || !skeleton_->data().findSlot("face")) {
        return;
    }
    // Faces count from 1, unlike poses: "1" is the first in the row, and so is the default "0".
    const std::string_view faceName =
        isNumber(face) ? entryOf(row_->faces, std::max(parseInt(face.text), 1) - 1) : face.text;
    const std::string attachment = fmt::format("emote_{}", faceName);
    if (!skeleton_->setAttachment("face", attachment)) {
        Log::warn("The puppet {} has no face \"{}\"", type, face.text);
    }
    // Each face blinks in its own way, and one whose eyes are shut not at all.
    skeleton_->setAttachment("eyelids", attachment);
}

void Model::battleFace() {
    if (row_ == nullptr) {
        return;
    }
    // A face that the row does not list is skipped, and the puppet keeps the one it has.
    if (const std::string_view face = faceFor(*stats_, entryOf(row_->faces, 0)); among(row_->faces, face)) {
        emote(std::string(face));
    }
}

void Model::setSkin(int variation, std::string_view character) {
    if (variation != -1) {
        variation_ = variation;
    }
    // The skins come from the character's row, not from `row_`, which belongs to the puppet drawn
    // and can be another where a variation has an `altModel`. Without a row, variation 0 is
    // "normal" and 1 is "paragon".
    const PuppetRow* row = character.empty() ? PuppetRow::find(stats_->characterID()) : PuppetRow::find(character);
    skeleton_->setSkin(row != nullptr ? entryOf(row->skins, variation_) : entryOf(SPECIES_SKINS, variation_));
}

void Model::reposition(double newX, double newY, bool flip) {
    moveTo(newX, newY);
    scaleX = flip ? -1 : 1;
}

void Model::tint(Rgb colour) {
    tintTarget = colour;
    tintTimer = TINT_FRAMES;
}

void Model::setTint(Rgb colour, double amount) {
    const auto [red, green, blue] = Colour::hex2rgb(colour);
    // At amount 0.5 a channel of 51 gives 1 - 0.5 * 0.8 = 0.6, while a channel of 255 stays at 1.
    const auto factor = [amount](int channel) { return 1 - amount * (1 - channel / 255.0); };
    skeleton_->multipliers = {factor(red), factor(green), factor(blue)};
}

void Model::setRGBA(double red, double green, double blue, double alpha) {
    skeleton_->multipliers = {red, green, blue};
    skeleton_->setAlpha(alpha);
}

void Model::update() {
    if (tintTimer > 0) {
        --tintTimer;
        // The sine rises from near 0 to 1 at timer 30 and is 0 at the last step. That sets the
        // multipliers back to 1, so an earlier lasting tint does not survive a pulse.
        setTint(tintTarget, std::sin(std::numbers::pi * tintTimer / TINT_FRAMES));
    }
}

void Model::freeze() {
    skeleton_->timeScale = 0;
}

void Model::reset() {
    skeleton_->setToSetupPose();
}

Point Model::target() const {
    return transform().apply(skeleton_->bonePosition("node_core"));
}

Point Model::head() const {
    return transform().apply(skeleton_->bonePosition("node_head"));
}

Point Model::talkCoords() const {
    // Added after the transform, so the offset goes the same way for a flipped puppet.
    return head() + Point{TALK_OFFSET, 0};
}

double Model::ratio() const {
    // An animation without length counts as finished, and the cap holds a time past the end at 1.
    return skeleton_->duration() > 0 ? std::min(skeleton_->time() / skeleton_->duration(), 1.0) : 1;
}

void Model::onEvent(const std::string& event) {
    PuppetHost* battle = PuppetHost::current();
    const auto tell = [battle](void (PuppetHost::*step)()) {
        if (battle != nullptr) {
            (battle->*step)();
        }
    };
    if (event == "react") {
        reactionChance = true;
    } else if (event == "execute") {
        fadeAura();
        // The window closes before the host carries out the skill.
        reactionChance = false;
        tell(&PuppetHost::doSkill);
    } else if (event == "summon" || event == "unsummon") {
        fadeAura();
        tell(event == "summon" ? &PuppetHost::summonConjure : &PuppetHost::summonDismiss);
    } else if (event == "endstep") {
        // "idle" comes first, so that it cannot replace an animation the host starts during
        // `endstep`.
        animate("idle");
        tell(&PuppetHost::endstep);
    } else if (event == "endturn" && name != SUMMON && Arena::isP(*stats_)) {
        // This side is sent to step back and its turn is not ended here; the other side goes idle
        // and ends its turn at once. A summoned puppet's "endturn" does neither.
        tell(&PuppetHost::stepback);
    } else if (event == "endturn" && name != SUMMON) {
        animate("idle");
        tell(&PuppetHost::endTurn);
    } else if (event == "reset_face") {
        battleFace();
    } else if (event.starts_with("to_")) {
        // `std::size` counts the literal's closing null, hence the -1: "to_idle" loses three
        // characters and plays "idle".
        animate(event.substr(std::size("to_") - 1));
    }
}

void Model::fadeAura() {
    if (aura_) {
        // The aura remains a child while it fades. Dropping the pointer makes a second call do
        // nothing.
        aura_->fading = -1;
        aura_.reset();
    }
}

} // namespace nl
