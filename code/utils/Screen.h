#pragma once

#include <string>
#include <string_view>

namespace nl {

/// The screen's measures and the build's settings. `Main` derives from this and fills it in at start-up.
struct Screen {
    static constexpr std::string_view VERSION = "v1.3.016 - EPISODES 1 to 3";
    static constexpr int FPS = 60;
    static constexpr int TILESIZE = 16;
    static constexpr int TILES_X = 31;
    static constexpr int TILES_Y = 19;

    /// The developer build, which offers the editor.
    static inline bool LOCAL_VERSION = false;

    /// In device pixels.
    static inline int SCREEN_W = 1920;
    static inline int SCREEN_H = 1280;
    static inline int SCALE = 4;
    /// In logical pixels, perhaps with a fraction.
    static inline double W = 480;
    static inline double H = 320;

    /// Chooses the scale for a device of that size.
    static void measure(int width, int height);

    /// Who is credited with the game and its music.
    static constexpr std::string_view AUTHOR = "The Nightloom developers";

    /// The maker's web address as it is shown: without its scheme or a final slash.
    static std::string makerAddress();
    /// Opens the maker's web address in the system's browser.
    static void visitMe();
};

} // namespace nl
