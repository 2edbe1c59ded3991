#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace nl {

class Conversation;
class Driver;

/// Does what needs no decision: reads lines and tips, closes tags, reacts on time and sits through fades and walks.
class Reader {
public:
    explicit Reader(Driver& driver) : driver_(driver) {}

    /// Until the party is free to walk, the command wheel waits for a choice, or neither the field nor a battle shows.
    void readOn();

    /// Takes a picture when a line or a tip that holds `text` has been read.
    void shootWhen(const std::string& text, const std::filesystem::path& file) { wanted_[text] = file; }
    /// Takes a numbered picture of every line and tip from now on; an empty path stops that.
    void shootAll(const std::filesystem::path& folder);

    /// How many lines of conversation have been read.
    int linesRead() const { return linesRead_; }

private:
    /// Each is false when there is nothing left for a reader to do.
    bool step();
    bool stepField();
    bool stepBattle();

    void readLine(const Conversation& conversation);
    void turnPage();

    Driver& driver_;
    std::map<std::string, std::filesystem::path> wanted_;
    std::filesystem::path album_;
    int pictures_ = 0;
    int linesRead_ = 0;
};

} // namespace nl
