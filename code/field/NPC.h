#pragma once

#include "code/data/world/FieldObject.h"
#include "code/field/AStar.h"
#include "code/field/Freeze.h"

#include <deque>
#include <optional>

namespace nl {

class Waypoint;

/// A walking figure: the leader, a follower or anyone else in a room. Other screens use it as a standing picture.
/// NPC.cpp holds its looks and file form, NPCWalking.cpp its steps, scripted moves and idling.
class NPC : public FieldObject {
public:
    /// What it does when left alone. The numbers are those of the episode files.
    enum class Roaming { Marching, Wandering, Still };

    static constexpr int SPRITE_W = 24;
    static constexpr int SPRITE_H = 32;
    static constexpr int VERTICAL_OFFSET = 4;
    static constexpr Facing DIR_S = Facing::S;
    static constexpr Facing DIR_N = Facing::N;
    static constexpr Facing DIR_E = Facing::E;
    static constexpr Facing DIR_W = Facing::W;
    static constexpr int WALK_SPEED_PC = 1;
    static constexpr int RUN_SPEED_PC = 2;
    static constexpr int WALK_DELAY_MIN = 30;
    static constexpr int WALK_DELAY_MAX = 120;
    static constexpr int DEFAULT_ELEM = 2;

    /// A figure of this name is there for one scene, and goes when the room is next left or entered.
    static constexpr const char* TEMPORARY = "!DELETEME!";

    explicit NPC(std::string type = "npc", int variation = 0, Tile tile = {}, Facing facing = DIR_S,
                 Roaming roaming = Roaming::Marching, int elem = DEFAULT_ELEM, std::string specialPose = "");

    static std::shared_ptr<NPC> fromXML(const XmlElement& xml);

    /// Shows a frame of its sheet, such as "e1"; without a name, the standing frame of its facing.
    void drawFrame(std::string frame = "");

    /// Becomes another character, and unless it is -1 another variation.
    void redraw(std::string newType, int newVariation = -1);

    /// Turns that way and, if the tile is free or the step is forced, sets off. True when a step was started.
    bool move(Tile step, bool force = false, int stepSpeed = 0);
    int moveSpeed() const;
    bool isBusy() const { return moving != 0; }

    /// Scripted moves. Each replaces the one before it, and holds one count of `Field::frozen` until it ends.
    void pathfind(const Waypoint& waypoint, bool run = false);
    /// N, E, S, W step; n, e, s, w turn; r switches running; R removes, D does so through a door; > walks away.
    void followPath(std::string letters);

    void setDir(Facing facing, bool permanent = false);
    /// The tile just ahead.
    Tile facing() const { return coords + stepOf(dir); }
    void faceTile(Tile tile);

    void talk();

    void draw() override;
    void reposition(Tile tile) override;
    bool solid() const override { return !isPC; }
    bool interact() override;
    void setAmbience() override;
    void update() override;
    bool edit() const override { return true; }
    bool editorKey(const KeyEvent& event) override;
    std::shared_ptr<FieldObject> clone() const override;
    std::string_view className() const override { return "NPC"; }
    XmlElement toXML() const override;
    bool isFigureOf(std::string_view character) const override { return type == character; }
    PartyRole partyRole() const override;
    Tile heading() const override { return isBusy() ? coords + step_ : coords; }
    void reflectIn(Container* water) override;
    void abandonMove() override;

    /// The character id.
    std::string type;
    int variation;
    Facing dir = DIR_S;
    /// The facing that it returns to when idle.
    Facing orig_dir = DIR_S;
    Roaming roaming;
    /// The sentiment whose glyph goes before its name.
    int elem;
    /// A frame shown in place of marching; empty for none.
    std::string specialPose;
    std::string currentFrame;
    /// Pixels left of the current step.
    int moving = 0;
    bool running = false;
    bool leaving = false;
    /// One of the party: it blocks nobody and does not idle.
    bool isPC = false;
    /// A number that conversations set and test.
    int split = 0;
    std::shared_ptr<NPC> reflection;

private:
    static int randomWait();

    std::string frameName(int picture) const;
    void drawSteppingFrame();
    void updateReflection();

    void advanceStep();
    void playStepSound() const;
    void arrive();
    void endStep();
    void scriptedStep(Tile step, bool forceLeader);
    void takeNextNode();
    void takeNextLetter();
    void endPath();
    void dropOrders();
    void idle();
    void march();
    void wander();

    std::shared_ptr<Image> image_;
    Tile step_;
    int speed_ = WALK_SPEED_PC;
    int foot_ = 0;
    int walkWait_ = 0;
    std::optional<std::deque<AStarNode>> walkPath_;
    Facing destDir_ = DIR_S;
    std::optional<std::string> manualPath_;
    Freeze freeze_;
};

} // namespace nl
