#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace nl {

class ConvNode;
class FieldObject;
class Room;
struct Speaker;

/// Goes over the loaded world and episode for names that lead nowhere and lines that do not fit.
class StoryCheck {
public:
    std::vector<std::string> problems;
    /// By kind ("track", "thing", "species", ...), every name that the data checked so far has used.
    std::map<std::string, std::set<std::string>> used;
    int spokenLines = 0;

    void checkLoadedEpisode();

private:
    void checkRoom(const Room& room);
    void checkThing(const FieldObject& thing);
    void checkNode(const ConvNode& node);
    void checkSpeaker(const Speaker& speaker);
    void checkLine(const ConvNode& node);
    void checkCommand(const std::string& line);
    void checkCast(const std::string& id, int variation);

    /// Notes the name as used, and as a problem if there is nothing of that kind by it.
    void need(const std::string& kind, const std::string& name);
    void complain(const std::string& problem) { problems.push_back(where_ + ": " + problem); }

    std::string where_;
};

} // namespace nl
