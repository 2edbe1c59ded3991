#pragma once

#include "code/gui/widgets/FadeTrans.h"
#include "code/gui/widgets/Panel.h"
#include "platform/display/Stage.h"

#include <string_view>

namespace nl {

class AssetManager;
class Backend;
class FileDialogs;
class Mixer;

/// The side of `Game` that every layer may call: the current screen, fades, the touch state and the platform.
class Director : public StageRoot {
public:
    /// The atlas that is built into the program: "titleScreenGradient" and the progress pictures.
    static constexpr std::string_view PRELOADER_ATLAS = "preloader";

    static inline Director* SELF = nullptr;
    static inline AssetManager* assets = nullptr;
    /// The exploration screen, which lives on here while a battle or the menu is shown.
    static inline std::shared_ptr<Panel> FIELD;
    /// While set, a fade holds at black and its action waits.
    static inline bool fadeWait = false;

    static inline int fingersDown = 0;
    /// The most fingers that were down at once in this gesture.
    static inline int fingersTotal = 0;
    static inline Point touchLastPos;
    /// While set, touches are ignored until every finger has lifted.
    static inline bool touchLock = false;
    static inline bool touching = false;

    /// The current screen; null while loading.
    std::shared_ptr<Panel> panel;
    /// The running fade, if any.
    std::shared_ptr<FadeTrans> fader;

    struct Platform {
        Stage& stage;
        Mixer& mixer;
        Backend& backend;
        AssetManager& assets;
        /// Only the developer build has any.
        FileDialogs* dialogs = nullptr;
        /// Whether the backend was given a save server. Without one, saves stay on this device and no one can log in.
        bool hasSaveServer = false;
    };

    explicit Director(const Platform& platform);
    ~Director() override;

    Stage& stage() const { return platform_.stage; }
    Mixer& mixer() const { return platform_.mixer; }
    Backend& backend() const { return platform_.backend; }
    bool hasSaveServer() const { return platform_.hasSaveServer; }
    /// For the editor alone.
    FileDialogs& dialogs() const { return *platform_.dialogs; }

    /// The screen that this replaces lives on at least until the frame ends.
    void setPanel(std::shared_ptr<Panel> next);

    /// Darkens the screen, runs `action` at full black and clears again. It replaces a running fade and its action.
    void fade(std::function<void()> action, double speed = FadeTrans::SPEED_MED, bool musicToo = false);

    /// The ways to what the higher layers own. A `reason` tells the player why they are back at the title.
    virtual void exitToTitle(std::string_view reason = "") = 0;
    virtual void nextEpisode() = 0;
    virtual void showEndOfEpisode() = 0;
    virtual void showGameOver() = 0;
    virtual void showMenu() = 0;
    virtual void showEditor() = 0;
    /// With `noVisual`, the tip is only marked as seen.
    virtual void showTip(std::string_view code, bool noVisual = false) = 0;

protected:
    /// One frame of the running fade.
    void stepFade();

private:
    Platform platform_;
};

} // namespace nl
