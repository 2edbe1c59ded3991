/*
 * Keeps one advice box alive in the static `tip`, with its pages as codes in the static `queue`.
 * `show` appends a code and redraws, `tap` turns the page or starts the closing fade, and `update`
 * runs the fade and hands it `dismiss`, which empties all the shared state. Nothing is kept of a
 * drawn page: `redraw` builds it afresh from `queue[page]`.
 */
#include "code/gui/story/Tip.h"

#include "code/data/GameData.h"
#include "code/data/texts/Encyclopaedia.h"
#include "code/gui/widgets/Director.h"
#include "code/gui/widgets/MenuPalette.h"
#include "code/gui/widgets/RoundedBox.h"
#include "code/text/Label.h"
#include "code/utils/Assets.h"
#include "code/utils/Audio.h"
#include "code/utils/Misc.h"
#include "code/utils/Screen.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Numbers.h"

namespace nl {
namespace {

constexpr int MARGIN = 10;
constexpr int CONTENT_WIDTH = 240;
constexpr int BOX_WIDTH = CONTENT_WIDTH + 2 * MARGIN;
constexpr int CONTENT_TOP = 28;
constexpr int PAGE_LINE_HEIGHT = 18;
constexpr double BOX_OPACITY = 0.95;
constexpr Rgb HIGHLIGHT = 0x0F70CD;

struct Page {
    std::string_view title{};
    std::string_view picture{};
    std::string text{};
};

// A battle code is looked up without its prefix, and an unknown one still gives a page titled
// "Tip" with no text. An unknown lesson gives a blank page and a warning in the log.
Page pageOf(std::string_view code) {
    if (code.starts_with(Tip::BATTLE_PREFIX)) {
        const auto found = Encyclopaedia::BATTLE_TIPS.find(code.substr(Tip::BATTLE_PREFIX.size()));
        return {.title = "Tip", .text = std::string(found == Encyclopaedia::BATTLE_TIPS.end() ? "" : found->second)};
    }
    if (const Encyclopaedia::Lesson* lesson = Encyclopaedia::lesson(code)) {
        return {lesson->title, lesson->picture(), lesson->text()};
    }
    Log::warn("There is no tip \"{}\"", code);
    return {};
}

std::shared_ptr<Label> caption(std::string_view text, double y) {
    return std::make_shared<Label>(text, 0, y, BOX_WIDTH, MenuPalette::BOX_BORDER, Label::FONT_STANDARD, 2,
                                   Label::ALIGN_CENTRE);
}

} // namespace

// The flag is set before the early return, so a tip that is hidden or already queued still counts
// as seen. Battle tips leave no flag.
void Tip::show(std::string_view code, bool noVisual) {
    if (!code.starts_with(BATTLE_PREFIX)) {
        GameData::clear(std::string(SEEN_PREFIX).append(code));
    }
    // Keys still reach the field under the box, so the action key reads a signpost again at every press.
    if (noVisual || std::ranges::count(queue, code) > 0) {
        return;
    }
    if (!tip) {
        tip = Director::SELF->make<Tip>();
        Audio::sfx("open");
    }
    // `redraw` reads `queue[page]`, so the code must be in the queue first. An open box stays on
    // its page and only its page count changes; if it was fading out, the redraw turns that back
    // into a fade in.
    queue.emplace_back(code);
    tip->redraw();
}

void Tip::dismiss() {
    if (tip) {
        tip->removeFromParent();
    }
    tip.reset();
    queue.clear();
    page = 0;
}

void Tip::tap() {
    if (page + 1 < queue.size()) {
        ++page;
        Audio::sfx("tap");
        redraw();
    } else if (fading_ == 0) {
        // Only a box at rest can start to close, so a tap during either fade does nothing on the
        // last page.
        fading_ = -1;
        Audio::sfx("close");
    }
}

void Tip::update() {
    // A change of screen may have buried the box, or taken it off the stage.
    Director::SELF->add(shared<Tip>());
    fading_ = Misc::fadeTrans(*this, fading_, dismiss);
}

void Tip::redraw() {
    removeChildren();
    const Page shown = pageOf(queue[page]);
    add(caption(shown.title, MARGIN));

    double bottom = CONTENT_TOP;
    if (!shown.picture.empty()) {
        const auto picture = add(Assets::guimg(shown.picture, 0, bottom));
        // Centres the picture within the content: one 100 wide lands at (240 - 100) / 2 + 10 = 80.
        picture->x = toInt((CONTENT_WIDTH - picture->width()) / 2) + MARGIN;
        bottom += picture->height() + MARGIN;
    }
    const Label::Colours colours{MenuPalette::TEXT1, HIGHLIGHT};
    bottom += make<Label>(shown.text, MARGIN, bottom, CONTENT_WIDTH, colours)->textHeight + MARGIN;
    if (queue.size() > 1) {
        add(caption(fmt::format("Page {} / {}", page + 1, queue.size()), bottom));
        bottom += PAGE_LINE_HEIGHT;
    }
    // The height is known only once everything is laid out, so the background is made last and put
    // at index 0, behind the rest.
    insert(std::make_shared<RoundedBox>(0, 0, BOX_WIDTH, bottom, MenuPalette::BOX_BASE, MenuPalette::BOX_BORDER, 1,
                                        BOX_OPACITY),
           0);

    moveTo(toInt((Screen::W - BOX_WIDTH) / 2), toInt((Screen::H - bottom) / 2));
    setAlpha(0);
    fading_ = 1;
}

} // namespace nl
