#pragma once

#include "code/conv/Speaker.h"
#include "code/data/Stats.h"

namespace nl {

class ConvNode;
struct Character;

/// A node that is to be spoken, with its prefixes read: who says what, and how.
struct Line {
    Speaker speaker;
    /// The speaker's row of the roster; null for a line that is the words of the thing spoken to.
    const Character* cast = nullptr;
    /// Without the prefixes.
    std::string text;
    /// "%": drawn with bubbles in place of a tail.
    bool thought = false;
    /// "?:" hides the speaker's name; "??:" also keeps their large portrait back.
    bool nameHidden = false;
    bool portraitHidden = false;

    explicit Line(const ConvNode& node);

    /// Such a line only changes a portrait's pose.
    bool isEmpty() const { return text.empty() && !thought; }
    bool isDivine() const;
    CastRef castRef() const { return {speaker.id, speaker.variation}; }

    /// The party's record of the speaker if it is in this variation, else a fresh one. Null when there can be none.
    StatsPtr record() const;
};

} // namespace nl
