/*
 * Sets the page order of the bestiary and the music, and turns stored tutorial rows into what a
 * page shows. lesson() finds a row by its code, picture() reads a picture name out of that row's
 * first paragraph, and text() asks picture() whether to skip that paragraph before joined() puts
 * the rest together. BESTIARY, MUSIC, PEOPLE and TUTORIAL are filled at program start from other
 * source files, in no guaranteed order, so the initialiser of another static must not rely on
 * them.
 */
#include "code/data/texts/Encyclopaedia.h"

#include <algorithm>
#include <fmt/format.h>

namespace nl {
namespace {

constexpr char PICTURE_MARK = '@';

} // namespace

// MONSTER and PHANTOMARE have an entry neither in BESTIARY nor in Poem::POEMS, so a lookup by an
// id from here must allow for a miss.
const Encyclopaedia::Order Encyclopaedia::BESTIARY_ORDER{{
    {"MONSTER", "PHANTOMARE"},
    {"LEAFISH", "FUNGOBLIN", "COCONOCT", "RABBISH", "ANXARK"},
    {"MODESTOAT", "GRUUL", "CELESTYKE", "FLOWL", "LAVENDEER", "CANTRAMP", "MISFITOUCANT"},
}};

// The order needs its own table because MUSIC is a std::map, which iterates by sorted id and would
// put "atonae" before "theme".
const Encyclopaedia::Order Encyclopaedia::MUSIC_ORDER{{
    {"theme", "intro", "ddutdd", "nexusi", "boss", "sunset", "steele_urgent", "missingenki", "rohoph"},
    {"well", "goznor", "meraeadyth", "worldmap", "forest", "battle1", "steele", "atonae"},
    {"emeela", "elwyenSad", "temple", "awkward", "corvin", "faith", "boss2_intro", "boss2"},
}};

std::string_view Encyclopaedia::Lesson::picture() const {
    // The test for an empty list must come first, since front() on an empty vector is undefined.
    const bool pictured = !paragraphs.empty() && paragraphs.front().starts_with(PICTURE_MARK);
    return pictured ? paragraphs.front().substr(1) : std::string_view();
}

std::string Encyclopaedia::Lesson::text() const {
    // With the paragraphs "@sentimentsCycle", A and B, picture() gives "sentimentsCycle", so the
    // span starts at 1 and the text is A and B. A lesson that is nothing but a picture, such as
    // RUNESE1, gives an empty string.
    return joined(std::span(paragraphs).subspan(picture().empty() ? 0 : 1));
}

const Encyclopaedia::Lesson* Encyclopaedia::lesson(std::string_view code) {
    const auto found = std::ranges::find(TUTORIAL, code, &Lesson::code);
    // The pointer goes straight into TUTORIAL, which is const and never resized, so callers may
    // keep it but must not delete it.
    return found == TUTORIAL.end() ? nullptr : &*found;
}

std::string Encyclopaedia::joined(std::span<const std::string_view> paragraphs) {
    // The paragraphs are arguments and not the format string, so braces in them, as in
    // "{Nightloom}", come through as they are. No paragraphs give an empty string, and a single
    // one gets no blank line.
    return fmt::to_string(fmt::join(paragraphs, "\n\n"));
}

} // namespace nl
