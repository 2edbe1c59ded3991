#pragma once

#include "code/conv/Line.h"
#include "platform/display/Container.h"

#include <array>
#include <map>

namespace nl {

class Balloon;
class Model;

/// The speakers' puppets of one conversation: a small one inside a balloon, or a large one on either side of the box.
class Portraits {
public:
    /// Puppets are built once and shared by all conversations.
    static inline std::map<std::string, std::shared_ptr<Model>> modelCache;

    /// Stands the speaker on their side of the screen, where they stay for the lines that follow.
    void takeSide(const Line& line);
    /// Draws whoever stands on the two sides, in the room's light.
    void drawLarge(Container& display, Rgb ambience);
    /// Draws the speaker's head and shoulders at the right of a balloon.
    void drawSmall(const Line& line, Balloon& balloon);

    /// Empties both sides.
    void reset();

private:
    using Maker = std::shared_ptr<Model> (*)(const Line&);

    static std::shared_ptr<Model> cached(const std::string& key, const Line& line, Maker make);
    void pose(Model& puppet, const Line& line) const;

    std::array<std::shared_ptr<Model>, 2> sides_;
    /// Whoever was drawn with the line before: they move into a new pose, while a newcomer is already in it.
    std::array<std::shared_ptr<Model>, 2> lastSpeakers_;
};

} // namespace nl
