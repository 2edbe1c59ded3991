/*
 * Builds conversation XML from small pieces and taps through the talks made from it. The string
 * helpers answer fragments, which a test joins as siblings or nests as children and stores under a
 * name. From there talk starts a copy on the field and linesOf collects what is said. These work
 * on Field::SELF, so the field must exist before they are called.
 */
#pragma once

#include "code/conv/Conversation.h"
#include "code/data/GameData.h"
#include "code/data/world/Episode.h"
#include "code/field/Field.h"
#include "tests/support/WorldTest.h"

#include <fmt/core.h>

namespace nl {

/// Holds conversations in a tiny world.
class TalkTest : public WorldTest {
protected:
    // Mode 0 is a line, 1 a condition and 2 commands. Apart from ";", words go into the attribute
    // as they are, so they must not contain a double quote, "&" or "<".
    static std::string node(std::string_view words, int mode, std::string_view speaker, std::string_view children) {
        return fmt::format(R"(<node words="{}" mode="{}" speaker="{}"><nodes>{}</nodes></node>)", escaped(words), mode,
                           speaker, children);
    }

    static std::string say(std::string_view words, std::string_view speaker = "") {
        return node(words, 0, speaker, "");
    }
    static std::string when(std::string_view test, std::string_view children) { return node(test, 1, "", children); }
    /// Commands, with ";" between them.
    static std::string run(std::string_view commands, std::string_view speaker = "") {
        return node(commands, 2, speaker, "");
    }

    static void talk(std::string_view name) {
        // A clone is run, which keeps the stored tree out of the talk. The name must exist, since
        // the result is used unchecked.
        Field::SELF->talk(Field::PC, Field::episode->findConvByName(name)->clone());
    }

    /// Taps through the conversation and answers its lines, as they stood in the balloon.
    std::vector<std::string> linesOf(std::string_view name) {
        talk(name);
        return linesLeft();
    }

    /// Taps through the rest of the running conversation, as `linesOf` does.
    std::vector<std::string> linesLeft() {
        std::vector<std::string> lines;
        // The talk can end during the wait, so the conversation is looked at again before its text
        // is read. A wait that fails ends the loop too.
        while (game().waitFor([] { return !Field::SELF->conv || isLineShown(); }) && Field::SELF->conv) {
            lines.push_back(game().texts().back());
            game().tap({1, 1});
        }
        return lines;
    }

    // Needs a running conversation; callers check for null first.
    static bool isLineShown() {
        const Conversation& conv = *Field::SELF->conv;
        return !conv.waiting && !conv.isTyping();
    }

    static std::string variable(std::string_view name) { return GameData::cleared.get(name).text(); }

private:
    static std::string escaped(std::string_view words) {
        std::string text;
        for (const char letter : words) {
            // A raw line break in an attribute would be read as a space, so a character reference
            // is used: "VAR A 1;VAR B 2" arrives as two lines.
            text += letter == ';' ? "&#xA;" : std::string(1, letter);
        }
        return text;
    }
};

} // namespace nl
