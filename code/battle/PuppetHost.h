#pragma once

namespace nl {

struct Skill;

/// The battle as its puppets know it: what they read of it, and what their animations' events set off.
class PuppetHost {
public:
    /// The battle under way, or null.
    static PuppetHost* current();

    virtual ~PuppetHost() = default;

    virtual bool isWon() const = 0;
    /// A conversation is shown over the battle, and chooses the faces.
    virtual bool isTalking() const = 0;
    /// Null when no skill has been begun.
    virtual const Skill* skillInUse() const = 0;

    virtual void doSkill() = 0;
    /// Brings forth the acting combatant's totem.
    virtual void summonConjure() = 0;
    virtual void summonDismiss() = 0;
    virtual void endstep() = 0;
    virtual void stepback() = 0;
    virtual void endTurn() = 0;
};

} // namespace nl
