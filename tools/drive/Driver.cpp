/*
 * Feeds input straight into the stage and lets time pass only through wait(), by which the other
 * methods run their frames. Taps, drags and key strokes are built from the single events with
 * frames between them. What to tap by name is found by walking the visible nodes, and the tap goes
 * to the middle of the part that can be seen. The same walk tells scripts what the screen shows.
 */
#include "tools/drive/Driver.h"

#include "code/Main.h"
#include "code/data/GameData.h"
#include "code/editor/Editor.h"
#include "code/field/Field.h"
#include "code/text/Label.h"
#include "code/utils/Assets.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Random.h"

#include <cxxabi.h>
#include <fmt/core.h>

namespace nl {
namespace {

/// Noon on 1 January 2025, so that ids and save dates repeat from run to run.
constexpr std::int64_t START_OF_TIME = 1'735'732'800'000;

// Finger positions pass through here on their way to the input, which takes device pixels.
Point devicePoint(Point logical) {
    return logical * Screen::SCALE;
}

/// The part of a node that is neither off the screen nor clipped away.
Rect seenPart(const Node& node) {
    // Each clipping ancestor narrows the result. A node from x = 0 to 100 in a parent that clips
    // at 60 leaves 0 to 60, so a tap on the centre lands at 30. An empty result means that nothing
    // is seen.
    Rect seen = node.screenBounds().intersected({0, 0, Screen::W, Screen::H});
    for (const Node* ancestor = node.parent(); ancestor != nullptr; ancestor = ancestor->parent()) {
        seen = ancestor->clipRect ? seen.intersected(ancestor->screenBounds()) : seen;
    }
    return seen;
}

Game::EditorFactory editorFactory() {
    return [] { return std::make_shared<Editor>(); };
}

} // namespace

Driver::Driver(const Options& options, std::uint64_t seed, bool editor)
    : window_("Nightloom", options.width, options.height, Window::Mode::Offscreen) {
    // The clock and the seed are set before the game is built, so that whatever it reads of them
    // while starting repeats too.
    Clock::simulate(START_OF_TIME);
    Random::seed(seed);
    main_ = std::make_unique<Main>(options, window_, mixer_, editor ? editorFactory() : nullptr, &dialogs_);
    // The first title fades in, and a script may begin by tapping its words.
    waitFor([this] { return Game::SELF->panel != nullptr && !labels().empty(); });
}

// Defined here because the header only declares Main, and destroying the unique_ptr needs the
// whole class.
Driver::~Driver() = default;

Stage& Driver::stage() const {
    return main_->stage();
}

void Driver::wait(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Settled before the frame, so that an answer reaches the game in the same frame on each
        // run.
        if (settlesBackend) {
            Game::SELF->backend().settle();
        }
        if (runFrame) {
            runFrame(stage());
        } else {
            stage().step();
        }
        // Counted after the frame: a runFrame that asks during the tenth frame gets 9.
        ++framesRun_;
    }
}

bool Driver::waitFor(const std::function<bool()>& done, int limit) {
    // The condition is tested before each frame and once after the last: a limit of 3 allows three
    // frames and four tests.
    for (int frame = 0; !done(); ++frame) {
        if (frame == limit) {
            return false;
        }
        wait();
    }
    return true;
}

void Driver::until(std::string_view text) {
    if (!waitFor([&] { return shows(text); })) {
        throw DriveError(fmt::format("\"{}\" never showed", text));
    }
}

void Driver::down(int finger, Point at) {
    stage().input().fingerDown(finger, devicePoint(at));
    // Delivered at once, so that a later move or lift in the same frame is not merged with this
    // event.
    stage().input().deliverTouches();
}

void Driver::move(int finger, Point to) {
    stage().input().fingerMoved(finger, devicePoint(to));
    stage().input().deliverTouches();
}

void Driver::up(int finger, Point at) {
    stage().input().fingerUp(finger, devicePoint(at));
    stage().input().deliverTouches();
}

void Driver::press(int keyCode) {
    stage().input().keyDown(keyCode);
}

void Driver::release(int keyCode) {
    stage().input().keyUp(keyCode);
}

void Driver::type(std::string_view text) {
    // Without a focused field the text would have nowhere to go, so the script fails here.
    if (!stage().input().focus()) {
        throw DriveError("no text field has the keyboard");
    }
    stage().input().text(text);
}

void Driver::wheel(int notches) {
    stage().input().wheel(notches);
}

void Driver::tap(Point at) {
    down(0, at);
    wait();
    up(0, at);
    wait();
}

void Driver::tapText(std::string_view text) {
    const auto label = findLabel(text);
    if (!label) {
        throw DriveError(fmt::format("no visible label holds \"{}\"", text));
    }
    tap(seenPart(*label).centre());
}

void Driver::tapPicture(std::string_view name) {
    const Picture picture = Assets::guiPicture(name);
    Rect topmost;
    // Nodes come bottom first, so a later match replaces an earlier one and the last to stay is
    // the topmost.
    stage().root().forEachVisible([&](Node& node) {
        if (const auto* image = dynamic_cast<Image*>(&node);
            image && image->picture == picture && !seenPart(node).empty()) {
            topmost = seenPart(node);
        }
    });
    if (topmost.empty()) {
        throw DriveError(fmt::format("the picture {} is not to be seen", name));
    }
    tap(topmost.centre());
}

void Driver::twoFingerTap(Point at) {
    const Point beside = at + Point{Screen::TILESIZE, 0};
    Input& input = stage().input();
    // Goes round down(), which would deliver the first finger alone before the second had landed.
    input.fingerDown(0, devicePoint(at));
    input.fingerDown(1, devicePoint(beside));
    wait();
    input.fingerUp(1, devicePoint(beside));
    input.fingerUp(0, devicePoint(at));
    wait();
}

void Driver::drag(Point from, Point to, int frames) {
    down(0, from);
    for (int frame = 1; frame <= frames; ++frame) {
        // The cast keeps the fraction. From x = 0 to 100 in 4 frames, the finger moves to 25, 50,
        // 75 and 100; with 0 frames it makes no move and lifts at the end point.
        move(0, from + (to - from) * (static_cast<double>(frame) / frames));
        wait();
    }
    up(0, to);
    wait();
}

void Driver::key(int keyCode) {
    press(keyCode);
    wait();
    // No frame follows the release, unlike in tap().
    release(keyCode);
}

void Driver::episode(int number) {
    Field::loadEpisode(number);
    GameData::currentSlot = 0;
    GameData::newGame();
    if (!Field::start()) {
        throw DriveError(fmt::format("episode {} cannot start", number));
    }
}

std::string Driver::screenName() {
    const Panel& screen = *Game::SELF->panel;
    // The demangler allocates the name with malloc, so it must be released with free.
    const std::unique_ptr<char, decltype(&std::free)> qualified(
        abi::__cxa_demangle(typeid(screen).name(), nullptr, nullptr, nullptr), std::free);
    const std::string_view name = qualified.get();
    // Keeps what follows the last colon: "nl::Field" gives "Field". Without a colon, npos + 1
    // wraps to 0 and the whole name stays.
    return std::string(name.substr(name.rfind(':') + 1));
}

std::vector<std::shared_ptr<Label>> Driver::labels() const {
    std::vector<std::shared_ptr<Label>> found;
    stage().root().forEachVisible([&](Node& node) {
        if (dynamic_cast<Label*>(&node) != nullptr && !seenPart(node).empty()) {
            // Shared ownership keeps a label alive for the caller, even if the game drops it in a
            // later frame.
            found.push_back(node.shared<Label>());
        }
    });
    return found;
}

std::vector<std::string> Driver::texts() const {
    std::vector<std::string> found;
    for (const auto& label : labels()) {
        found.push_back(label->text());
    }
    return found;
}

std::shared_ptr<Label> Driver::findLabel(std::string_view text) const {
    const auto all = labels();
    // Searched from the back, as the topmost label comes last. Part of a text is enough: "Save"
    // finds "Save game".
    const auto found = std::find_if(all.rbegin(), all.rend(),
                                    [&](const auto& label) { return label->text().find(text) != std::string::npos; });
    return found == all.rend() ? nullptr : *found;
}

Bitmap Driver::screenshot() const {
    return stage().captureScreen();
}

void Driver::shot(const std::filesystem::path& file) const {
    writeFile(file, screenshot().toPng());
}

} // namespace nl
