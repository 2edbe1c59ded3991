#pragma once

#include "code/Options.h"
#include "platform/audio/SilentMixer.h"
#include "platform/display/Bitmap.h"
#include "platform/runtime/Window.h"
#include "tools/drive/ScriptedDialogs.h"

#include <functional>
#include <vector>

namespace nl {

class Label;
class Main;
class Stage;

/// What the driver throws when the game does not do what was asked of it.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Runs the real game with no window, on the simulated clock, and works it as a player would: by fingers and keys.
/// Points are in logical pixels. The game's state is static, so there is one driver to a process.
class Driver {
public:
    /// How many frames the driver waits for something before it gives up.
    static constexpr int PATIENCE = 6000;

    /// Whether the save client's answers are awaited before each frame, which makes a run repeatable.
    bool settlesBackend = true;
    /// Whether a script fails once the game has asked for an asset that is missing. A test that makes names up, as a
    /// player typing in the editor does, turns it off.
    bool assetsMustExist = true;
    /// When set, runs each frame in place of a plain `Stage::step`, for whoever times or inspects frames.
    std::function<void(Stage&)> runFrame;

    /// Returns with the title screen loaded.
    Driver(const Options& options, std::uint64_t seed, bool editor);
    ~Driver();

    Stage& stage() const;
    Window& window() { return window_; }
    SilentMixer& mixer() { return mixer_; }
    ScriptedDialogs& dialogs() { return dialogs_; }

    void wait(int frames = 1);
    /// Runs frames until `done` holds. False when it did not within `limit`.
    bool waitFor(const std::function<bool()>& done, int limit = PATIENCE);
    /// Runs until a visible label holds `text`.
    void until(std::string_view text);
    int framesRun() const { return framesRun_; }

    /// These take no time: each reaches the game at once, as a touch event of its own.
    void down(int finger, Point at);
    void move(int finger, Point to);
    void up(int finger, Point at);
    void press(int keyCode);
    void release(int keyCode);
    void type(std::string_view text);
    void wheel(int notches);

    /// A frame passes with the finger down, and one more after it has lifted.
    void tap(Point at);
    void tapText(std::string_view text);
    /// The topmost visible GUI picture of that name.
    void tapPicture(std::string_view name);
    /// Both fingers go down in one frame, and lift in the next.
    void twoFingerTap(Point at);
    void drag(Point from, Point to, int frames);
    /// Held for one frame.
    void key(int keyCode);

    /// Starts an episode on the field at once, in slot 0, with no card or intro.
    void episode(int number);

    /// The current screen's class.
    static std::string screenName();
    /// The labels that can be seen, bottom first.
    std::vector<std::shared_ptr<Label>> labels() const;
    std::vector<std::string> texts() const;
    /// The topmost visible label that holds `text`, or null.
    std::shared_ptr<Label> findLabel(std::string_view text) const;
    bool shows(std::string_view text) const { return findLabel(text) != nullptr; }

    /// At device resolution.
    Bitmap screenshot() const;
    void shot(const std::filesystem::path& file) const;
    /// One line of JSON.
    std::string state() const;

private:
    Window window_;
    SilentMixer mixer_;
    ScriptedDialogs dialogs_;
    std::unique_ptr<Main> main_;
    int framesRun_ = 0;
};

} // namespace nl
