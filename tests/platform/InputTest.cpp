/*
 * Tests the way from window events to what a stage's root hears and what a text field holds. The
 * first test queues SDL events, lets MainLoop pump them and step the stage, and compares the log
 * of a recording root. The others work on a TextField in a fixed-width font: two drive the stage's
 * Input directly, and one sends typed text through SDL. Order matters, since touches are batched
 * until a frame or a key, and text goes to the field that a click has focused.
 */
#include "platform/controls/TextField.h"
#include "platform/display/BitmapFont.h"
#include "platform/runtime/MainLoop.h"
#include "platform/xml/Xml.h"
#include "tests/platform/StageTest.h"

#include <SDL.h>
#include <fmt/core.h>

namespace nl {
namespace {

using testing::ElementsAre;

// Writes each call down as one string, so a batch of touches shows as one entry, and the order
// between touches, keys and activation can be compared.
struct Listener : StageRoot {
    std::vector<std::string> heard;

    void touch(std::span<const Touch> touches) override {
        std::string& line = heard.emplace_back();
        for (const Touch& t : touches) {
            // The phase's number picks the letter, so the enumerators have to stand in the order
            // begun, moved, stationary, ended.
            line += fmt::format("[{} {},{}]", "BMSE"[static_cast<int>(t.phase)], t.position.x, t.position.y);
        }
    }
    void keyDown(const KeyEvent& event) override { heard.push_back(fmt::format("key {}", event.keyCode)); }
    void activate() override { heard.emplace_back("front"); }
    void deactivate() override { heard.emplace_back("back"); }
};

TEST_F(StageTest, TheWindowsEventsReachTheRootInLogicalPixelsAndInTheirOrder) {
    const auto listener = std::make_shared<Listener>();
    listener->setScale(2);
    stage.setRoot(listener);
    window.renderer();
    MainLoop loop(stage);
    // Takes out what is queued already, so that the log starts with the test's own events.
    loop.pumpEvents();

    // The mouse comes in window pixels, fingers as fractions of the window. At scale 2 on 64 by 32
    // pixels, (0.25, 0.5) becomes (16, 16) and then (8, 8).
    for (SDL_Event event : std::initializer_list<SDL_Event>{
             {.motion = {.type = SDL_MOUSEMOTION, .x = 2, .y = 2}},
             {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .state = SDL_PRESSED}},
             {.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 7, .x = 0.25F, .y = 0.5F}},
             {.button =
                  {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 10, .y = 4}},
             {.tfinger = {.type = SDL_FINGERUP, .fingerId = 7, .x = 0.5F, .y = 0.5F}},
             {.motion = {.type = SDL_MOUSEMOTION, .x = 11, .y = 4}},
             {.motion = {.type = SDL_MOUSEMOTION, .x = 12, .y = 4}},
             {.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = SDLK_x}}},
             {.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = SDLK_9}}},
             {.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 8, .x = 0.5F, .y = 0.25F}},
             {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}},
             {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}},
             {.tfinger = {.type = SDL_FINGERUP, .fingerId = 8, .x = 0.5F, .y = 0.25F}},
             {.type = SDL_QUIT}}) {
        SDL_PushEvent(&event);
    }
    // Fingers wait for the frame, where those that went down together arrive together; but a key or the application's
    // coming and going first hands on the fingers that came before it.
    EXPECT_FALSE(loop.pumpEvents());
    // Finger 7 lifts while its beginning still waits, so a second batch starts. The two mouse
    // moves merge into the last, 12,4 halved to 6,2. The held mouse button is repeated as S beside
    // the new finger.
    const std::vector<std::string> beforeTheFrame{
        "[B 8,8][B 5,2]", "[E 16,8][M 6,2]", "key 88", "key 57", "[S 6,2][B 16,4]", "back", "front"};
    EXPECT_EQ(listener->heard, beforeTheFrame);
    stage.step();
    EXPECT_THAT(listener->heard, testing::SizeIs(8));
    EXPECT_EQ(listener->heard.back(), "[S 6,2][E 16,4]");
    // The mouse button is still held but rests, so a further frame adds no entry.
    stage.step();
    EXPECT_THAT(listener->heard, testing::SizeIs(8));
}

/// Every character is 4 pixels wide.
class Typing : public StageTest {
protected:
    BitmapFont font{parseXml(R"(<font><glyph code="63" advance="4"/></font>)"), Picture::of(Bitmap(1, 1))};
    Input& input = stage.input();

    void click(Point at) {
        input.fingerDown(0, at);
        input.fingerUp(0, at);
    }

    void chord(int modifier, int key) {
        input.keyDown(modifier);
        input.keyDown(key);
        input.keyUp(modifier);
    }
};

TEST_F(Typing, EditsByCodePointWithSelectionAndClipboard) {
    const auto field =
        root().make<TextField>(Rect{0, 0, 60, 30}, font, TextField::Style{.multiline = true}, "café\nau lait");
    input.text("ignored");
    // The text starts 2 pixels inside the field, so x 10 is the gap after two characters and x 18
    // the gap after four: the drag selects "fé".
    input.fingerDown(0, {2 + 2 * 4, 5});
    input.fingerMoved(0, {2 + 4 * 4, 5});
    input.fingerUp(0, {2 + 4 * 4, 5});
    chord(KeyCode::CONTROL, 'X');
    EXPECT_EQ(window.clipboard(), "fé");

    // The caret goes from the end of "ca" to the same column below, after "au". Pasting gives
    // "aufé lait", backspace takes the whole two-byte é, enter breaks the line, and shift with end
    // selects " lait" for the ü to replace.
    input.keyDown(KeyCode::DOWN);
    chord(KeyCode::CONTROL, 'V');
    input.keyDown(KeyCode::BACKSPACE);
    input.keyDown(KeyCode::ENTER);
    chord(KeyCode::SHIFT, KeyCode::END);
    input.text("ü");
    EXPECT_EQ(field->text(), "ca\nauf\nü");

    click({62, 31});
    EXPECT_EQ(input.focus(), nullptr);
}

TEST_F(Typing, LettersBeyondAsciiArriveFromTheWindow) {
    const auto field = root().make<TextField>(Rect{0, 0, 60, 12}, font, TextField::Style{}, "caf");
    window.renderer();
    MainLoop loop(stage);
    // A click to the right of the text focuses the field and puts the caret at the end.
    click({50, 5});
    // A key of a letter that no key code names comes with the text that it types, which alone counts.
    for (SDL_Event event :
         std::initializer_list<SDL_Event>{{.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = 0xE9}}},
                                          {.text = {.type = SDL_TEXTINPUT, .text = "\xC3\xA9"}},
                                          {.text = {.type = SDL_TEXTINPUT, .text = " \xE2\x82\xAC\xF0\x9F\x8C\x99"}}}) {
        SDL_PushEvent(&event);
    }
    loop.pumpEvents();
    EXPECT_EQ(field->text(), "caf\xC3\xA9 \xE2\x82\xAC\xF0\x9F\x8C\x99");
}

TEST_F(Typing, OneLineTakesNoBreaksAndNoMoreThanItsLimit) {
    const auto field = root().make<TextField>(Rect{0, 0, 60, 12}, font, TextField::Style{.maxLength = 5});
    click({5, 5});
    input.keyDown(KeyCode::ENTER);
    // Breaks are dropped before the limit counts: "abcdefg" is left, and its first five characters
    // stay.
    input.text("ab\r\ncdefg");
    EXPECT_EQ(field->text(), "abcde");

    input.keyDown(KeyCode::ESCAPE);
    EXPECT_EQ(input.focus(), nullptr);
    click({5, 5});
    // The test still holds the field, so leaving the stage is enough to give up the focus.
    field->removeFromParent();
    EXPECT_EQ(input.focus(), nullptr);
}

} // namespace
} // namespace nl
