#pragma once

#include <set>
#include <string>
#include <string_view>

namespace nl {

/// The game's music, one track at a time, and its sound effects, all by name.
class Audio {
public:
    /// Asks for no music.
    static constexpr std::string_view SILENCE = "...";
    static constexpr int FADE_DURATION = 40;
    static constexpr double MUSIC_VOLUME = 0.3;
    static constexpr double EFFECT_VOLUME = 0.35;
    /// Milliseconds of lead at the start of every track's file.
    static constexpr int MP3_LEADER = 53;

    /// Empty in silence. It still names a track that was played once and has ended.
    static inline std::string currentMusic;
    /// The music's volume outside its own fade-outs.
    static inline double volume = 1;
    /// Every track asked for so far.
    static inline std::set<std::string> history;

    /// Fades the playing track out, unless `instant`, and then starts this one. A playing "_intro" leads into it.
    static void music(std::string_view name, bool instant = false, bool loops = true);

    /// The track that will be playing once any fade-out or "_intro" is over; empty for silence.
    static const std::string& lastingMusic();

    /// The same effect twice running in one frame plays once.
    static void sfx(std::string_view id, double vol = EFFECT_VOLUME);

    static void update();

    /// For when the application leaves the front and returns. The track starts again from its beginning.
    static void pause();
    static void resume();

private:
    struct Request {
        std::string track;
        bool loops;
    };

    static void start(const Request& request);
    static void play(double fromSeconds);
    /// The mixer goes on from a track's end to its loop point, or to the track queued after it, with no gap.
    static void follow();
    /// The track has gone on to what followed it, or has ended.
    static void loop();

    static inline std::string pausedMusic_;
    static inline std::string queued_;
    static inline bool loops_ = true;
    static inline int fadeOutLeft_ = 0;
    static inline Request afterFadeOut_;
    static inline std::string lastEffect_;
};

} // namespace nl
