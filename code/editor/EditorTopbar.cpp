/*
 * Lays out the editor's top bar from the state shared through Editor: which room, tile, tileset
 * and episode are current. redraw throws the old children away and builds new ones, so it has to
 * run again after any of these change; nothing here watches them. The swatch needs a room, and the
 * row of pop-up buttons needs an episode, whose place is otherwise taken by a single button for a
 * new one. Save and Load stand at the right end in either case.
 */
#include "code/editor/EditorTopbar.h"

#include "code/data/world/Episode.h"
#include "code/data/world/Room.h"
#include "code/editor/Editor.h"
#include "code/editor/EditorButton.h"
#include "code/editor/EditorPalette.h"
#include "code/editor/TileButton.h"
#include "code/editor/conv/ConvEditor.h"
#include "code/editor/selectors/AreaProperties.h"
#include "code/editor/selectors/AreaSelector.h"
#include "code/editor/selectors/EncountersSelector.h"
#include "code/editor/selectors/EpisodeProperties.h"
#include "code/editor/selectors/ObjectSelector.h"
#include "code/editor/selectors/RoomProperties.h"
#include "code/editor/selectors/TileSelector.h"
#include "code/utils/Screen.h"
#include "platform/display/Quad.h"

namespace nl {
namespace {

constexpr double GAP = 2;
constexpr double SHORT_BUTTON = 40;
constexpr double AFTER_SWATCH = 20;

template <class PopUp>
void show() {
    Editor::SELF->showSelector(std::make_shared<PopUp>());
}

/// Does nothing while there is no such subject.
template <class PopUp, class Subject>
void showFor(const std::shared_ptr<Subject>& subject) {
    if (subject) {
        Editor::SELF->showSelector(std::make_shared<PopUp>(subject));
    }
}

// clang-format off
constexpr std::pair<std::string_view, void (*)()> EPISODE_BUTTONS[] = {
    {"Episode",    [] { showFor<EpisodeProperties>(Editor::episode); }},
    {"Areas",      show<AreaSelector>},
    {"Area",       [] { showFor<AreaProperties>(Editor::area); }},
    {"Room",       [] { showFor<RoomProperties>(Editor::room); }},
    {"Objects",    show<ObjectSelector>},
    {"Convs",      show<ConvEditor>},
    {"Encounters", show<EncountersSelector>},
};
// clang-format on

} // namespace

void EditorTopbar::redraw() {
    removeChildren();
    make<Quad>(0, 0, Screen::W, HEIGHT, EditorPalette::BLACK);
    if (Editor::room) {
        make<TileButton>(Editor::room->tileset, Editor::tile, Point{}, show<TileSelector>);
    }
    if (Editor::episode) {
        addEpisodeButtons();
    } else {
        // The fresh Episode is never null, so showFor opens the pop-up even though Editor::episode
        // is still empty.
        const auto newEpisode = [] { showFor<EpisodeProperties>(std::make_shared<Episode>()); };
        make<EditorButton>("New", Point{GAP, GAP}, newEpisode, SHORT_BUTTON);
    }
    constexpr double PITCH = SHORT_BUTTON + GAP;
    make<EditorButton>(
        "Save", Point{Screen::W - PITCH, GAP}, [] { Editor::SELF->saveW(); }, SHORT_BUTTON);
    // Buttons are counted back from the right edge: with a pitch of 42, Save starts at W - 42 and
    // Load at W - 84, each followed by a gap of 2.
    make<EditorButton>(
        "Load", Point{Screen::W - 2 * PITCH, GAP}, [] { Editor::SELF->load(); }, SHORT_BUTTON);
}

void EditorTopbar::addEpisodeButtons() {
    double left = AFTER_SWATCH;
    for (const auto& [caption, action] : EPISODE_BUTTONS) {
        const double wide = EditorButton::widthFor(caption);
        make<EditorButton>(caption, Point{left, GAP}, action, wide);
        // The next button starts where this one ends plus the gap: one 30 wide at 20 puts its
        // neighbour at 52.
        left += wide + GAP;
    }
}

} // namespace nl
