/*
 * Looks skills up by id, turns sentiments, flavours and forms into places in a record's
 * empowerments, and carries out a cast. Casting first works the cast out as an Effect. A
 * simulation returns at that point, and a real cast goes on to change the records and tell the
 * arena, so anything that alters a record has to stay behind that return.
 */
#include "code/data/Skill.h"

#include "code/data/Arena.h"
#include "code/data/Casting.h"
#include "platform/runtime/Log.h"

#include <algorithm>

namespace nl {

Skill::Skill(std::string ownId, std::string ownName, Sentiment ownSentiment, Flavour ownFlavour, SkillType ownType,
             SkillTarget targetType, std::string particles, SkillProperties properties, std::string help)
    : SkillProperties(std::move(properties)), id(std::move(ownId)), name(std::move(ownName)), sentiment(ownSentiment),
      flavour(ownFlavour), type(ownType), tt(targetType), pfx(std::move(particles)), desc(std::move(help)) {}

const Skill* Skill::find(std::string_view id) {
    const auto row = std::ranges::find(LIST, id, &Skill::id);
    return row == LIST.end() ? nullptr : &*row;
}

std::size_t Skill::empowerEntry(Sentiment of) {
    return static_cast<std::size_t>(of);
}

std::size_t Skill::empowerEntry(Flavour of) {
    // The place is the index in RUNE_FLAVOUR_ORDER: TOUGH is third and gives FLAVOUR_OFFSET + 2.
    // NONE is not in that order and would give 6, one past the last flavour.
    const auto place = std::ranges::find(RUNE_FLAVOUR_ORDER, of) - RUNE_FLAVOUR_ORDER.begin();
    return Type::FLAVOUR_OFFSET + static_cast<std::size_t>(place);
}

std::size_t Skill::empowerEntry(Form of) {
    return Type::FORM_OFFSET + static_cast<std::size_t>(of);
}

std::string Skill::fullname() const {
    return sentiment == Sentiment::NONE ? name : Type::rune(flavour) + Type::markedGlyph(sentiment) + name;
}

Effect Skill::execute(Stats& user, Stats& target, bool reaction, int numTargets, bool simulate, Arena* arena) const {
    Log::debug("{} uses {} on {}", user.name(), name, target.name());
    Effect effect = Casting(*this, user, target, reaction, numTargets, simulate).outcome();
    if (simulate) {
        return effect;
    }

    // Cures come before the miss test and work on the target, so they happen even on a miss and do
    // not follow a rebound.
    std::erase_if(target.stfx, [&](Sentiment mood) { return std::ranges::find(cure, mood) != cure.end(); });
    if (arena && special == Special::FEED) {
        arena->msg(effect.restorative ? "The " + user.name() + " intensifies due to " + target.name() + "'s excitement!"
                                      : "The " + user.name() + " is appeased by " + target.name() + "'s calm...");
    }
    if (!effect.missed()) {
        Stats& recipient = effect.rebounds ? user : target;
        effect.apply(recipient);
        if (arena) {
            arena->redrawBox(recipient);
        }
    }
    return effect;
}

} // namespace nl
