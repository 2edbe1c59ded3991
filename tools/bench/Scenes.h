#pragma once

#include "code/data/world/Tile.h"

#include <memory>
#include <string>
#include <vector>

namespace nl {

class Driver;
class Room;

/// Stages the shipped game's heaviest scenes, with a party of four, for the benchmark and for the tests of its limits.
class Scenes {
public:
    /// The most draw calls that a frame may take.
    static constexpr std::size_t ROOM_DRAW_CALLS = 16;
    static constexpr std::size_t BATTLE_DRAW_CALLS = 48;

    /// A room as an episode dresses it at its start, with the cost of one frame there.
    struct Site {
        int episode = 0;
        std::string room;
        std::string name;
        bool haunted = false;
        std::size_t sprites = 0;
        std::size_t drawCalls = 0;
    };

    explicit Scenes(Driver& driver) : driver_(driver) {}

    /// Every room of every episode, those with the most sprites first.
    std::vector<Site> survey();
    /// The first of them that has vortices.
    static const Site& firstHaunted(const std::vector<Site>& sites);

    /// Starts the site's episode there, or in the world's first room when it names none.
    void visit(const Site& site);
    /// Those of the running episode, but for the battle backdrops.
    static std::vector<std::shared_ptr<Room>> walkableRooms();
    /// Takes the party to a room of the running episode, with no fade. It takes no time.
    static void enter(const std::shared_ptr<Room>& room);
    /// The party paces to and fro through a whole wave of vortices, each popped only at the last moment.
    void pace();

    /// Starts a battle against four miasmon that will not be calmed soon. It takes no time.
    static void startBattle();
    /// Plays it by taps, the party casting in turn every spell that reaches all the foes.
    void castEverySpell();
    static void leaveBattle();

    /// Goes on from the field to the menu, back, to a battle, back, to the title and to a new field, round and round.
    /// One frame runs on each screen.
    void switchScreens(int switches);

private:
    void startEpisode(int number, const std::string& roomId = "");

    Driver& driver_;
};

} // namespace nl
