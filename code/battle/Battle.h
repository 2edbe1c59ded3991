#pragma once

#include "code/battle/IntegrationPopup.h"
#include "code/battle/PuppetHost.h"
#include "code/data/Arena.h"
#include "code/data/Skill.h"
#include "code/gui/widgets/Panel.h"

#include <optional>

namespace nl {

class BattleHud;
class BattleOpening;
class BattleScene;
class Commands;
class Conversation;
class Model;
class VictoryBanner;

/// The screen on which the party calms its foes, turn by turn. Three clocks drive it: its own countdown of frames,
/// the events of its puppets' animations, and touches.
///
/// Battle.cpp holds the set-up, the frame and the ways out; BattleTurns.cpp the rounds and turns; BattleSkills.cpp the
/// casting of skills, reactions and integration.
class Battle final : public Panel, public Arena, public PuppetHost {
public:
    /// The latest battle, which lives on here while the menu is shown.
    static inline std::shared_ptr<Battle> SELF;
    /// A script started the battle.
    static inline bool PLOT_MODE = false;
    /// Names of conversations to play between turns. Those left unplayed wait for the next battle.
    static inline std::vector<std::string> comments;

    static inline StatsPtr actor;
    /// Those chosen for the next skill.
    static inline std::vector<StatsPtr> targets;
    /// The skill being cast, or the last one.
    static inline std::optional<Skill> skill;

    /// The open command wheel, or null.
    std::shared_ptr<Commands> com;
    /// The conversation shown over the battle, or null.
    std::shared_ptr<Conversation> conv;
    /// A skill to begin when the conversation ends.
    const Skill* pendingSkill = nullptr;

    /// Sets up a battle against `against` and makes it `SELF`. It opens under the screenshot, if there is one.
    static std::shared_ptr<Battle> create(std::vector<StatsPtr> against, std::shared_ptr<Node> screenshot = nullptr);

    Battle();

    void open() override;
    void update() override;
    void tap(const Touch& touch) override;
    /// The one try at reacting to a skill.
    void touchDown(const Touch& touch) override;

    /// Plays the episode's conversation of that name over the battle.
    void talk(std::string_view convName);
    /// For the conversation to call at its end: the puppets stand at ease and the pending skill begins.
    void endConversation();
    void msg(const std::string& text) override;

    /// Follows a change of the party: newcomers get their puppets and boxes, and leavers lose their turns.
    void regroup();
    void redrawGUI();
    void redrawBox(const Stats& combatant) override;
    /// Shows or hides the status boxes and the wheel.
    void toggleGUI(bool to);

    /// Returns to the field. To be run at the full black of a fade.
    void closeBattle();

    /// The actor starts casting on `targets`.
    void beginSkill(Skill chosen);
    /// The acting party member walks home, which ends their turn.
    void stepback() override;
    void endTurn() override;
    /// The foe acts again as soon as this turn is over.
    void giveExtraTurn(StatsPtr foe);

    /// The puppet of every combatant: the party's, then the foes'.
    const std::vector<std::shared_ptr<Model>>& models() const;
    BattleScene& life() const { return *life_; }
    BattleHud& gui() const { return *gui_; }
    /// Above the wheel and the pop-ups.
    Container& emoteLayer() const { return *emoteLayer_; }

    int roundNum() const { return roundNum_; }
    /// Those who have yet to act in this round, the next first.
    const std::vector<StatsPtr>& order() const { return order_; }
    /// A touch at this moment would be a successful reaction.
    bool canReact() const;
    bool isWon() const override { return victoryText_ != nullptr; }
    bool isTalking() const override { return conv != nullptr; }

private:
    enum class State {
        Waiting,     ///< between turns, on the countdown
        Shuffling,   ///< each end of the countdown draws one combatant into the order
        Choosing,    ///< on the player, or on a foe's conversation
        SteppingOut, ///< on the puppet's "endstep"
        Spellcast,   ///< on "execute"
        Finishing,   ///< on "endturn"
        SteppingBack,
        Integration, ///< between turns, on the pop-ups
        GameOver,
    };

    void setUp(std::shared_ptr<Node> screenshot);
    void takeTemporaryParty();
    static void meet(Stats& foe);
    void fadeCalmedFoes();
    void tame(const StatsPtr& foe);
    bool betweenTurns() const;
    bool updateOpening();
    void countDown();
    void endBattle();
    void leaveAfterVictory();
    void gameOver();
    void dismantle();

    void enter(State next);
    void newRound();
    void drawFromHat();
    void turn();
    StatsPtr nextActor();
    void restExhausted(Stats& member);
    void stepto();
    void turn2();
    void endstep() override;
    void followPuppet();
    void play(const Stats& combatant, const char* animation);

    const Skill* skillInUse() const override { return skill ? &*skill : nullptr; }
    bool mayReact(const Stats& target) const;
    void react(const Stats& target);
    void updateReactionHint();
    void summonConjure() override;
    void summonDismiss() override;
    void doSkill() override;
    void finishSkill();
    void applyDamageNumbers(const Effect& fx, const Stats& target, const Stats& originalTarget);
    void showImpact(const Effect& fx, const Stats& target);
    void integrate(const Effect& fx, const StatsPtr& target);
    void showIntegration();
    Point above(const Stats& combatant) const;

    std::shared_ptr<BattleScene> life_;
    std::shared_ptr<BattleHud> gui_;
    std::shared_ptr<Container> wheelLayer_;
    std::shared_ptr<Container> skillPopups_;
    std::shared_ptr<Container> emoteLayer_;
    std::shared_ptr<Node> reactionHuge_;
    /// The message that holds the countdown for as long as it shows.
    std::shared_ptr<SkillPopup> alert_;
    std::shared_ptr<BattleOpening> opening_;
    std::shared_ptr<VictoryBanner> victoryText_;
    /// The real party, while a temporary one fights.
    std::optional<std::vector<std::string>> storedParty_;

    State state_ = State::Waiting;
    /// Frames until the flow takes its next step.
    int delay_ = 0;
    /// Frames for which the battle will still wait on a puppet's event.
    int patience_ = 0;
    int roundNum_ = 0;
    /// Those not yet drawn into the new round's order.
    std::vector<StatsPtr> hat_;
    std::vector<StatsPtr> order_;

    std::vector<StatsPtr> reactors_;
    /// The try has not been spent.
    bool reactionChance_ = false;
    bool reactionSuccess_ = false;
    std::vector<std::pair<StatsPtr, IntegrationPopup::Gain>> integrationPoints_;
};

} // namespace nl
