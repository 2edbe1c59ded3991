/*
 * Lets the user pick a speaker on a working copy, choice_, and writes it to the node only when
 * done is called. The buttons, figures and pips alter the copy through changing, and build draws
 * their highlights from it. Escape calls dismiss_ alone, so the node keeps the speaker it had.
 */
#include "code/editor/conv/SpeakerSelector.h"

#include "code/battle/Model.h"
#include "code/battle/PuppetRow.h"
#include "code/conv/ConvNode.h"
#include "code/data/Character.h"
#include "code/editor/Cast.h"
#include "code/editor/EditorButton.h"
#include "code/gui/widgets/MenuPalette.h"
#include "code/utils/Key.h"
#include "code/utils/Screen.h"
#include "platform/display/Quad.h"

namespace nl {
namespace {

constexpr Point LEFT_BUTTON{5, 5};
constexpr Point RIGHT_BUTTON{70, 5};
constexpr Rgb OTHER_SIDE_COLOUR = 0x787777;
constexpr Point DONE_FROM_CORNER{65, 33};

constexpr Point FIRST_FIGURE{16, 48};
constexpr Point FIGURE_PITCH{32, 32};
constexpr int FIGURES_PER_ROW = 8;
constexpr double UNCHOSEN_OPACITY = 0.3;

constexpr double PUPPET_FROM_RIGHT = 60;
constexpr double PUPPET_Y = 140;
constexpr double POSES_Y = 150;
constexpr double FACES_Y = 170;
constexpr double PIP_WIDTH = 8;
constexpr double PIP_PITCH = 10;

} // namespace

// choice_ is parsed from the member node_, as the parameter has been moved from; this relies on
// node_ being declared before it.
SpeakerSelector::SpeakerSelector(std::shared_ptr<ConvNode> node, Tappable::Action dismiss)
    : node_(std::move(node)), dismiss_(std::move(dismiss)), choice_(Speaker::parse(node_->speaker)) {}

bool SpeakerSelector::reactToKey(const KeyEvent& event) {
    switch (event.keyCode) {
    case Key::LEFT: change([this] { choice_.side = Speaker::Side::Left; }); return true;
    case Key::RIGHT: change([this] { choice_.side = Speaker::Side::Right; }); return true;
    case Key::ENTER: done(); return true;
    case Key::ESCAPE: dismiss_(); return true;
    default: return false;
    }
}

void SpeakerSelector::build() {
    make<Quad>(0, 0, Screen::W, Screen::H, MenuPalette::BLACK);
    addSideButton("LEFT", LEFT_BUTTON, Speaker::Side::Left);
    addSideButton("RIGHT", RIGHT_BUTTON, Speaker::Side::Right);
    addFigures();
    addPuppet();
    make<EditorButton>("Done", Point{Screen::W, Screen::H} - DONE_FROM_CORNER, [this] { done(); });
}

void SpeakerSelector::addSideButton(std::string_view caption, Point at, Speaker::Side side) {
    const bool chosen = choice_.side == side;
    // Pressing the side already chosen takes it back to none, unlike the arrow keys, which only
    // set a side.
    make<EditorButton>(caption, at, changing([=, this] { choice_.side = chosen ? Speaker::Side::None : side; }),
                       EditorButton::USUAL_WIDTH, chosen ? MenuPalette::SEL_BASE : OTHER_SIDE_COLOUR);
}

void SpeakerSelector::addFigures() {
    int placed = 0;
    for (const CastRef& who : Cast::everyone()) {
        // Pose and face fall back to their defaults with the figure tapped, since they count
        // within one puppet's own lists; the side is kept.
        const auto choose = [this, who] { choice_ = {.id = who.id, .variation = who.variation, .side = choice_.side}; };
        const auto figure =
            make<Tappable>(FIRST_FIGURE + inRows(placed++, FIGURES_PER_ROW, FIGURE_PITCH), changing(choose));
        figure->add(Cast::figure(who));
        figure->setAlpha(who.id == choice_.id && who.variation == choice_.variation ? 1 : UNCHOSEN_OPACITY);
    }
}

void SpeakerSelector::addPuppet() {
    const Character* character = Character::find(choice_.id);
    const StatsPtr stats = character ? character->toStats(choice_.variation) : nullptr;
    if (!stats) {
        return;
    }
    const auto puppet = make<Model>(stats, Screen::W - PUPPET_FROM_RIGHT, PUPPET_Y, false, choice_.pose, choice_.face);
    if (const PuppetRow* row = PuppetRow::find(puppet->type)) {
        // The mark follows the animation that the puppet reports, not choice_.pose. If it is not
        // in the list, the index equals the number of poses and no pip is marked.
        const auto pose = std::ranges::find(row->poses, puppet->animation()) - row->poses.begin();
        addPips(row->poses.size(), POSES_Y, static_cast<int>(pose),
                [this](int i) { choice_.pose = std::to_string(i); });
        // Faces count from one and pips from zero: face 3 marks pip 2.
        addPips(row->faces.size(), FACES_Y, choice_.face - 1, [this](int i) { choice_.face = i + 1; });
    }
}

void SpeakerSelector::addPips(std::size_t count, double top, int chosen, const std::function<void(int)>& choose) {
    const int pips = static_cast<int>(count);
    for (int i = 0; i < pips; ++i) {
        // Counting back from the right edge, three pips start 31, 21 and 11 short of it.
        make<EditorButton>("", Point{Screen::W - 1 - PIP_PITCH * (pips - i), top}, changing([choose, i] { choose(i); }),
                           PIP_WIDTH, i == chosen ? MenuPalette::SEL_VIVID : EditorButton::USUAL_COLOUR);
    }
}

void SpeakerSelector::done() {
    // With nobody chosen the speaker is stored as empty, even if a side was picked.
    node_->speaker = choice_.id.empty() ? "" : choice_.toString();
    // dismiss_ comes last, because the editor lets go of this picker in it.
    dismiss_();
}

} // namespace nl
