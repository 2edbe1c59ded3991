#pragma once

#include "platform/display/Container.h"

#include <string>

namespace nl {

struct Character;
class Label;

/// What a party member has on their mind in the menu.
struct Thought {
    std::string words;
    /// Whose colours it is written in: the member's, or those of whoever speaks in their head.
    const Character* voice = nullptr;
    /// A god speaks the line. A god's own unspoken thoughts look like anyone's.
    bool divine = false;
    /// The pose and face that go with it, when the line has a speaker.
    std::optional<std::pair<std::string, int>> mood;

    /// Walks the character's conversation of thoughts to its first line. None, with the reason logged, when the
    /// episode has no such conversation or the walk reaches no line.
    static std::optional<Thought> of(const std::string& characterId);
};

/// The bubble that shows a thought. A god's is dark, and its words glow.
class ThoughtBubble : public Container {
public:
    explicit ThoughtBubble(const Thought& thought);

    /// One frame of the glow.
    void update();

private:
    static double heightFor(const Label& words);
    void drawFrame(Rgb fill, Rgb border, double height);
    std::shared_ptr<Label> write(const Thought& thought, std::string_view font);

    std::shared_ptr<Node> divineGlow_;
};

} // namespace nl
