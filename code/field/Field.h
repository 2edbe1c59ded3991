#pragma once

#include "code/data/world/Place.h"
#include "code/field/FieldGui.h"
#include "code/field/MapJourney.h"
#include "code/field/NPC.h"
#include "code/gui/widgets/Panel.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace nl {

class Conversation;
class Stats;

/// The exploration screen: the current room with the party in it, and whatever is going on there. It lives on while a
/// battle or the menu is shown. Its `world`, `episode`, `area` and `room` are those of `Place`.
///
/// Field.cpp starts it and runs its frames; FieldWalking.cpp moves the party; FieldScenes.cpp holds conversations,
/// pop-ups, warps and battles; FieldInput.cpp routes touches and keys.
class Field : public Panel, public Place {
public:
    static constexpr int BLOB_COUNTER_MAX = 36;

    /// The speed of a warp that arrives at once, with no fade.
    static constexpr double INSTANT = -1;

    static inline std::shared_ptr<Field> SELF;
    /// The party's leader.
    static inline std::shared_ptr<NPC> PC;
    /// The next room is entered without its music.
    static inline bool silentStart = false;
    /// How many scripted moves are under way; the conversation and the player wait for them. Movers keep the count.
    static inline int frozen = 0;

    /// Reads the world and the episode afresh. False when a file is missing or of the wrong kind; `start` then says so.
    static bool loadEpisode(int number);

    /// Makes a field for the loaded episode and shows it, at the saved spawn point or else the episode's start point.
    /// An episode that cannot start leads back to the title, with the reason, and answers false.
    static bool start();

    /// Use `start`.
    Field();

    void open() override;
    void close() override;
    void update() override;
    void tap(const Touch& touch) override;
    void touchDown(const Touch& touch) override;
    void touchUp(const Touch& touch) override;
    void touchMoved(const Touch& touch, Point by) override;
    void keyDown(const KeyEvent& event) override;

    /// Enters a room. With `jump` the followers gather on the leader's tile instead of keeping to its trail.
    void setRoom(std::shared_ptr<Room> next, Tile tile, bool jump = false, bool noTriggerSweep = false);

    /// Places the room on the screen: centred where it fits, otherwise following the leader.
    void scrollMap();

    void movePC(Tile step, bool force = false);
    void redrawFollowers(bool resetPath = false);
    /// Whether the leader's last step took it past the room's margin.
    bool hasPassedEdge() const;
    void endStepCheck();
    /// True when something fired.
    bool triggerSweep();
    /// The action button: acts on the tile ahead, or on the world map enters the place.
    void action();
    /// Whether the action button would meet anything: a thing that shows on the tile ahead or else the tile's own
    /// words, or on the world map a node that leads somewhere.
    bool facesSomething() const;

    /// Starts a conversation with a thing; without one, a fresh copy of the thing's own.
    void talk(std::shared_ptr<FieldObject> who, std::shared_ptr<Conversation> conversation = nullptr);
    /// For a conversation to call as it ends, wherever it was shown.
    void conversationEnded(const Conversation& ended);

    void showPopup(std::shared_ptr<Panel> shown);
    void removePopup();
    void openChat();
    void openMenu();
    void showChatAlert();
    /// Draws a black cover over the field, or lifts the one that is there.
    void blackout(bool instant = false);

    /// `speed` is a fade's, 0 for the fast one, or `INSTANT`. Without a facing the leader keeps its own.
    void warp(std::shared_ptr<Room> to, Tile tile, std::optional<Facing> dir = std::nullopt, double speed = 0);

    void startBattle(std::vector<std::shared_ptr<Stats>> foes, const std::string& music = "battle1");
    void endBattle();

    void fadeBlobs(bool permanent = false) { blobscape->fadeBlobs(permanent); }
    void resetBlobCounter(bool full = true) { blobscape->resetBlobCounter(full); }

    /// A conversation, a pop-up or the quick menu is open.
    bool isCovered() const { return conv || popup || quickMenuActive(); }
    /// Nothing is open, nothing scripted is moving and the leader stands on a tile.
    bool partyIsFree() const { return !isCovered() && frozen == 0 && !PC->isBusy(); }
    void toggleQuickMenu();

    std::shared_ptr<Conversation> conv;
    std::shared_ptr<Panel> popup;
    std::shared_ptr<QuickMenu> smenu;
    std::unique_ptr<Joypad> mjoy;
    std::shared_ptr<VortexLayer> blobscape;
    std::vector<std::shared_ptr<NPC>> followers;

private:
    struct Spot {
        std::shared_ptr<Room> room;
        Tile tile;
        std::optional<Facing> dir;
    };

    struct Step {
        Tile step;
        Facing dir;
    };

    static std::optional<Spot> savedSpot();
    static std::optional<Spot> startingSpot();

    bool quickMenuActive() const { return smenu->active; }
    void leaveRoom(const Room& next);
    void removeFollowers();
    bool leadsNowhere(Tile step);
    void actBeneathQuickMenu();
    void walkByKeys();
    void warpDone();
    void fadeBlackout();
    void fadeChatAlert();

    /// The leader's latest steps, newest first, for the followers to repeat.
    std::deque<Step> followMoves_;
    MapJourney journey_;
    std::optional<Spot> warpDest_;
    std::shared_ptr<Node> chatAlert_;
    int alertCount_ = 0;
    std::shared_ptr<Node> blackoutCover_;
    int blackoutFade_ = 0;
    /// The gesture popped a vortex, so its release means nothing more.
    bool poppedBlob_ = false;
    bool deadEndReported_ = false;
};

} // namespace nl
