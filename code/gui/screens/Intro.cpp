/*
 * Plays a timetable of fades over a stack of figures, flame, black veil and verse. A timer counts
 * ticks_, and update() takes the next due entry of EVENTS, which sets the kind of fade and may
 * turn the page, then moves the opacities by one step. So the timetable follows the clock, while
 * each fade advances by frames. After the verse pages comes the name, and at the last tick the
 * field starts.
 */
#include "code/gui/screens/Intro.h"

#include "code/battle/Model.h"
#include "code/data/Bestiary.h"
#include "code/data/Character.h"
#include "code/field/Field.h"
#include "code/gui/widgets/Director.h"
#include "code/gui/widgets/MenuPalette.h"
#include "code/pfx/ParticleEffect.h"
#include "code/text/Label.h"
#include "code/utils/Assets.h"
#include "code/utils/Audio.h"
#include "code/utils/Screen.h"
#include "platform/display/Image.h"

namespace nl {
namespace {

using enum Intro::Fade;

constexpr std::size_t VERSE_PAGES = 3;

// clang-format off
/// Each second line stands between the figures, so it is the shorter.
constexpr std::array<std::string_view, 2 * VERSE_PAGES> POEM{
    "WHAT WE WILL NOT FEEL BY DAY",
    "KNOTS AND RUNS ASTRAY",
    "CALL IT GENTLY BY ITS NAME",
    "AND IT COMES HOME TAME",
    "FOR THE LOOM THAT WEAVES THE NIGHT",
    "NEEDS BOTH DARK AND BRIGHT",
};

/// A character in a variation, or a species.
struct Figure {
    std::string_view id;
    int variation;
    const char* pose;
    int face;
};

const std::array<std::vector<Figure>, VERSE_PAGES> PEOPLE{{
    {{"PHANTOMARE", 0, "idle", 0},    {"meraeadyth", 0, "armscrossed", 3},  {"deugan", 2, "idle", 3}},
    {{"LAVENDEER",  0, "idle", 0},    {"enki",       0, "behold", 0},       {"emeela", 0, "chinhand", 0}},
    {{"rohoph",     0, "maskrot", 0}, {"corvin",     1, "headscratch", 13}},
}};

struct Event {
    int tick;
    Intro::Fade fade;
    bool newPage = false;
};

// Ticks must not decrease, as applyDueEvent() looks no further than the next entry. The entries
// with newPage must number VERSE_PAGES, here at 77, 157 and 290, to bring page_ from 0 to the
// name.
constexpr auto EVENTS = std::to_array<Event>({
    {.tick =   0, .fade = FirstLineIn},
    {.tick =  37, .fade = SecondLineIn},
    {.tick =  73, .fade = AllOut},
    {.tick =  77, .fade = FirstLineIn, .newPage = true},
    {.tick = 117, .fade = SecondLineIn},
    {.tick = 153, .fade = AllOut},
    {.tick = 157, .fade = FirstLineIn, .newPage = true},
    {.tick = 232, .fade = SecondLineIn},
    {.tick = 267, .fade = FirstLineOut},
    {.tick = 283, .fade = AllOut},
    {.tick = 290, .fade = FirstLineIn, .newPage = true},
    {.tick = 360, .fade = AllOut},
});
// clang-format on

constexpr double TICK_SECONDS = 0.1;
constexpr int LAST_TICK = 400;
// From 0 to 1 takes 20 frames at this step and 100 at the name's.
constexpr double VERSE_STEP = 0.05;
constexpr double NAME_STEP = 0.01;
// The veil stops here and keeps dimming the figures; from 1 it gets there in 14 steps of 0.05.
constexpr double THINNEST_VEIL = 0.3;
constexpr double FLAME_OPACITY = 0.2;
constexpr Point FIGURE_INSET{60, 40};
/// Where the rearmost of three figures stands, from the one in front.
constexpr Point BEHIND{30, -20};

StatsPtr recordOf(const Figure& figure) {
    // Characters are looked up first; what is not one is taken for a species, and its variation is
    // ignored.
    const Character* character = Character::find(figure.id);
    return character ? character->toStats(figure.variation) : Bestiary::totem(figure.id);
}

void brighten(Node& node, double by) {
    node.setAlpha(node.alpha() + by);
}

} // namespace

Intro::Intro() : timer_(Director::SELF->stage().every(TICK_SECONDS, [this] { ++ticks_; })) {
    Audio::music("intro", true, false);
    drawPage();
}

void Intro::update() {
    if (flame_) {
        flame_->update();
    }
    // Comes before the fade, so that the step below already belongs to the new page and finds its
    // nodes.
    applyDueEvent();
    if (page_ < VERSE_PAGES) {
        fadeVerse();
    } else {
        fadeName();
    }
    // Not a test for equality, since several ticks may pass between two frames.
    if (ticks_ >= LAST_TICK) {
        Field::start();
    }
}

void Intro::applyDueEvent() {
    if (nextEvent_ == EVENTS.size() || ticks_ < EVENTS[nextEvent_].tick) {
        return;
    }
    // One entry per call. If ticks_ jumps from 72 to 78, this frame takes the entry of 73 and the
    // next frame that of 77, so no page turn is lost.
    const Event& event = EVENTS[nextEvent_++];
    fade_ = event.fade;
    if (event.newPage) {
        ++page_;
        drawPage();
    }
}

void Intro::drawPage() {
    removeChildren();
    // The name page has no flame, and update() must not go on driving the old one.
    flame_.reset();
    if (page_ == VERSE_PAGES) {
        drawName();
        return;
    }
    drawFigures();
    flame_ = add(ParticleEffect::create("introflame", Screen::W / 2, Screen::H / 2));
    flame_->setAlpha(FLAME_OPACITY);
    // Added after the figures and the flame but before the verse, so it darkens those two and
    // leaves the words alone.
    veil_ = make<Quad>(0, 0, Screen::W, Screen::H, MenuPalette::BLACK);
    drawVerse();
}

/// The first stands on the right, and the others face it from the left.
void Intro::drawFigures() {
    const std::vector<Figure>& figures = PEOPLE[page_];
    for (std::size_t i = 0; i < figures.size(); ++i) {
        const bool onLeft = i > 0;
        Point at{onLeft ? FIGURE_INSET.x : Screen::W - FIGURE_INSET.x, Screen::H - FIGURE_INSET.y};
        // Applies to the middle one of three, which is drawn before the last and so stands behind
        // it: its x is 60 + 30 = 90, and it is 20 higher. With two figures nobody moves back.
        if (onLeft && i + 1 < figures.size()) {
            at = at + BEHIND;
        }
        make<Model>(recordOf(figures[i]), at.x, at.y, onLeft, figures[i].pose, figures[i].face);
    }
}

void Intro::drawVerse() {
    const std::array tops{Screen::H / 2 - 70, Screen::H / 2 + 59};
    for (std::size_t line = 0; line < lines_.size(); ++line) {
        lines_[line] = make<Label>(POEM[2 * page_ + line], 0, tops[line], Screen::W, MenuPalette::BOX_BORDER_SOFT,
                                   Label::FONT_TITLE, 0, Label::ALIGN_CENTRE);
        lines_[line]->setAlpha(0);
    }
}

void Intro::drawName() {
    gameName_ = add(Assets::guimg("NIGHTLOOM"));
    gameName_->moveTo((Screen::W - gameName_->width()) / 2, (Screen::H - gameName_->height()) / 2);
    gameName_->setAlpha(0);
}

void Intro::fadeVerse() {
    switch (fade_) {
    case FirstLineIn:
        brighten(*lines_[0], VERSE_STEP);
        veil_->setAlpha(std::max(veil_->alpha() - VERSE_STEP, THINNEST_VEIL));
        break;
    case SecondLineIn: brighten(*lines_[1], VERSE_STEP); break;
    case FirstLineOut: brighten(*lines_[0], -VERSE_STEP); break;
    case AllOut:
        brighten(*lines_[0], -VERSE_STEP);
        brighten(*lines_[1], -VERSE_STEP);
        brighten(*veil_, VERSE_STEP);
        break;
    }
}

void Intro::fadeName() {
    // The timetable uses FirstLineIn to bring the name up; whatever is not AllOut brightens it.
    brighten(*gameName_, fade_ == AllOut ? -NAME_STEP : NAME_STEP);
}

} // namespace nl
