/*
 * Offers the dictionary terms of a conversation's current line as buttons on a sliding track.
 * `check` takes in each line and rebuilds the overlay, `tap` decides what a touch means, and
 * `update` moves the track until it rests. Reading a definition adds the terms found in it to
 * `terms_`, so the list can grow until the next line replaces it.
 */
#include "code/gui/story/WordDefiner.h"

#include "code/data/GameData.h"
#include "code/data/texts/Encyclopaedia.h"
#include "code/gui/widgets/MenuPalette.h"
#include "code/gui/widgets/RoundedBox.h"
#include "code/text/Label.h"
#include "code/utils/Assets.h"
#include "code/utils/Audio.h"
#include "code/utils/Screen.h"
#include "platform/display/Quad.h"
#include "platform/input/Events.h"

namespace nl {
namespace {

constexpr Rgb SHADE = 0x000000;
constexpr double SHADE_OPACITY = 0.3;
constexpr double DIM_BOOK = 0.3;

constexpr int GAP = 5;
constexpr int BUTTON_PADDING = 8;
constexpr int BUTTON_HEIGHT = 25;
constexpr int ROW_HEIGHT = BUTTON_HEIGHT + GAP;
/// Kept free to the right of a row's last word, for the fast-forward button.
constexpr int RIGHT_MARGIN = 70;
constexpr int SLIDE_SPEED = 3;

constexpr int DEFINITION_WIDTH = 240;
constexpr int DEFINITION_MARGIN = 10;
constexpr int DEFINITION_TOP = 20;

struct ButtonColours {
    Rgb text;
    Rgb base;
    Rgb border;
};

constexpr ButtonColours LIT{MenuPalette::SEL_TEXT, MenuPalette::SEL_BASE, MenuPalette::SEL_BORDER};
constexpr ButtonColours KNOWN{0x444444, 0x777777, 0x444444};
constexpr ButtonColours FRESH{MenuPalette::TEXT1, MenuPalette::BOX_BASE, MenuPalette::BOX_BORDER};

// `define` sets this flag in `permavars` and `isKnown` reads it, so a change to the prefix would
// make terms already read look new.
std::string flagOf(const Dictionary::Term& term) {
    return std::string("defined_").append(term.key);
}

// Takes a pointer so that `drawBook` can apply it directly to the elements of `terms_`.
bool isKnown(const Dictionary::Term* term) {
    return GameData::permavars.isSet(flagOf(*term));
}

std::shared_ptr<Container> definitionBox(const Dictionary::Term& term, std::string_view definitions) {
    const auto text = std::make_shared<Label>(definitions, DEFINITION_MARGIN, DEFINITION_TOP, DEFINITION_WIDTH,
                                              Label::Colours{MenuPalette::TEXT1, MenuPalette::SEL_BORDER});
    // The label is made before the box because the box's height follows from it: a text 40 high
    // gives 20 + 40 + 10 = 70.
    const int height = DEFINITION_TOP + text->textHeight + DEFINITION_MARGIN;
    auto box = std::make_shared<Container>((Screen::W - DEFINITION_WIDTH) / 2, (Screen::H - height) / 2);
    box->make<RoundedBox>(0, 0, DEFINITION_WIDTH + 2 * DEFINITION_MARGIN, height, MenuPalette::BOX_BASE,
                          MenuPalette::BOX_BORDER);
    box->add(text);
    const auto headword = box->make<Label>(term.headword, 7, 7, DEFINITION_WIDTH, MenuPalette::BOX_DARK_BORDER);
    box->make<Label>("[" + std::string(term.pronunciation) + "]", headword->bounds().right() + DEFINITION_MARGIN,
                     headword->y, DEFINITION_WIDTH, MenuPalette::BOX_BORDER);
    return box;
}

} // namespace

std::shared_ptr<Glossary> makeGlossary() {
    return std::make_shared<WordDefiner>();
}

// `open_` is left alone even when the line has no terms and the overlay comes off, so a track that
// was down is down again at the next line that has some.
void WordDefiner::check(Container& display, std::string_view text) {
    closeDefinition();
    terms_.clear();
    listTermsIn(text);
    if (terms_.empty()) {
        removeFromParent();
        return;
    }
    // The book gives way to the balloon, but an open track must not: its words could be tapped unseen.
    display.insert(shared_from_this(), open_ ? display.children().size() : 0);
    redraw();
}

// Returns whether the touch was used up. The order matters: an open definition takes any tap
// before the buttons under it can, and a tap that hits no term closes an open track. Taps during a
// slide are swallowed.
bool WordDefiner::tap(const Touch& touch) {
    if (sliding_ != 0) {
        return true;
    }
    // A key may have moved the conversation on, taking the overlay and its box off the display.
    const bool shown = parent() != nullptr;
    if (shown && defining_) {
        closeDefinition();
        Audio::sfx("close");
        // Drawing again unlights the button of the term just closed and adds buttons for the terms
        // that its definition brought in.
        redraw();
    } else if (shown && !open_ && button_->hits(touch.position)) {
        // A closed book lies behind the other children, so it has to come forward before its track
        // slides down over them.
        bringToFront();
        slide(true);
    } else if (const Term* term = shown ? termAt(touch.position) : nullptr) {
        define(*term);
    } else if (open_) {
        slide(false);
    } else {
        return false;
    }
    return true;
}

void WordDefiner::update() {
    if (sliding_ == 0) {
        return;
    }
    // The clamp makes the last step land exactly on the end, which the equality test below relies
    // on. A track 35 high takes eleven steps of 3 to reach 33, and the twelfth stops at 35, not
    // 36.
    y = std::clamp<double>(y + sliding_ * SLIDE_SPEED, 0, trackHeight_);
    if (y == (open_ ? trackHeight_ : 0)) {
        sliding_ = 0;
        if (!open_ && parent()) {
            // Once shut, the book goes back behind the balloon. The overlay may have been taken
            // off the display during the slide, hence the test for a parent.
            parent()->insert(shared_from_this(), 0);
        }
    }
}

void WordDefiner::listTermsIn(std::string_view text) {
    for (const Term* term : Dictionary::termsIn(text)) {
        // Terms are compared by address, and one that occurs twice, or in both a line and a
        // definition, gets a single button.
        if (std::ranges::find(terms_, term) == terms_.end()) {
            terms_.push_back(term);
        }
    }
}

void WordDefiner::redraw() {
    removeChildren();
    std::ranges::sort(terms_, {}, &Term::key);
    drawTrack();
    drawBook();
    // Must follow `drawTrack`, which works out the height. A slide that was under way jumps to its
    // end here, and the next `update` ends it.
    y = open_ ? trackHeight_ : 0;
}

void WordDefiner::drawTrack() {
    const auto track = make<Container>();
    buttons_.clear();
    Point next{GAP, GAP};
    for (const Term* term : terms_) {
        // The term being defined is lit even if it is already known.
        const ButtonColours& colours = term == defining_ ? LIT : isKnown(term) ? KNOWN : FRESH;
        const auto word =
            std::make_shared<Label>(term->headword, BUTTON_PADDING, BUTTON_PADDING, Screen::W, colours.text);
        if (next.x + word->textWidth > Screen::W - RIGHT_MARGIN) {
            next = {GAP, next.y + ROW_HEIGHT};
        }
        const int width = word->textWidth + 2 * BUTTON_PADDING;
        const auto button = track->make<Container>(next.x, next.y);
        button->make<RoundedBox>(0, 0, width, BUTTON_HEIGHT, colours.base, colours.border);
        button->add(word);
        buttons_.push_back({term, button});
        next.x += width + GAP;
    }
    // `next.y` is the top of the last row, so one row gives 5 + 30 = 35 and two give 65.
    trackHeight_ = static_cast<int>(next.y) + ROW_HEIGHT;
    track->insert(std::make_shared<Quad>(0, 0, Screen::W, trackHeight_, SHADE, SHADE_OPACITY), 0);
    // Puts the track wholly above the origin, so that it shows in full when the overlay's `y`
    // equals `trackHeight_`.
    track->y = -trackHeight_;
}

void WordDefiner::drawBook() {
    button_ = make<Container>(10, 0);
    button_->make<Quad>(0, 0, 34, 33, SHADE, SHADE_OPACITY);
    button_->make<Quad>(1, 33, 32, 1, SHADE, SHADE_OPACITY);
    // The book is dimmed once every listed term has been defined.
    button_->add(Assets::guimg("icon_book", 9, 9))->setAlpha(std::ranges::all_of(terms_, isKnown) ? DIM_BOOK : 1);
}

void WordDefiner::define(const Term& term) {
    // Set before the redraw, which lights this term's button.
    defining_ = &term;
    redraw();

    const std::string definitions = Encyclopaedia::joined(term.definitions);
    // The box goes into the parent, not the overlay, so `redraw` does not remove it and
    // `closeDefinition` must. `tap` comes here only while there is a parent.
    definition_ = parent()->make<Container>();
    definition_->make<Quad>(0, 0, Screen::W, Screen::H, SHADE, SHADE_OPACITY);
    definition_->add(definitionBox(term, definitions));

    // Comes after the redraw, so the new terms have no buttons until the box is closed.
    listTermsIn(definitions);
    GameData::permavars.set(flagOf(term), true);
    Audio::sfx("tap");
}

void WordDefiner::closeDefinition() {
    if (definition_) {
        definition_->removeFromParent();
    }
    definition_.reset();
    defining_ = nullptr;
}

const Dictionary::Term* WordDefiner::termAt(Point point) const {
    const auto hit = std::ranges::find_if(buttons_, [&](const TermButton& button) { return button.node->hits(point); });
    return hit == buttons_.end() ? nullptr : hit->term;
}

// Only sets the goal and the direction; `update` does the moving.
void WordDefiner::slide(bool down) {
    open_ = down;
    sliding_ = down ? 1 : -1;
    Audio::sfx("tap");
}

} // namespace nl
