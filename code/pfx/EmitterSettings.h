#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace nl {

/// How an emitter throws its particles and how they then behave. The defaults are those of a new emitter.
struct EmitterSettings {
    struct Pair {
        double first = 0;
        double second = 0;
    };

    /// The picture "particle" + f, at 8, 16 or 32 pixels by the size class s.
    int f = 0;
    int s = 1;
    /// The fan of directions, in degrees; 0 is to the right and 90 downwards.
    int range = 360;
    int angle = 0;
    /// Turns the picture against its direction.
    int rot = 0;
    /// Degrees added to a particle's direction each frame.
    double curve = 0;
    /// Not 0: a burst is spaced evenly over the fan.
    int even = 0;
    /// Multiplies the speed each frame, after `change` has been added to it.
    double accel = 0.95;
    /// After `delay` frames, a burst of `ppf` particles is thrown every `gap` frames, for `dur` frames.
    int delay = 0;
    double ppf = 4;
    int gap = 1;
    int dur = 16;
    int life = 100;
    double opacity = 1;
    /// Multiplies the scale each frame.
    double grow = 0.95;
    double change = 0;
    /// Pixels added to y each frame.
    double gravity = 0;
    /// Hexadecimal tints. The second, if not empty, is reached at the share `blend` of a particle's life.
    std::string colour = "ffffff";
    std::string colour2;
    double blend = 1;
    /// 1: screen blending.
    double screen = 0;
    /// Opacity lost each frame, after `fadelay` frames.
    double fade = 0.03;
    double fadelay = 0;
    /// Played once, as the emitter starts.
    std::string sfx;
    /// Random ranges: the starting distance, the speed, the size factor and a further offset in any direction.
    Pair spread{0, 10};
    Pair vel{2, 3};
    Pair scale{1, 1};
    Pair displace;
    /// Degrees a frame: of each particle's picture, and of the emitter's `angle`.
    Pair spin;

    /// One setting as text, under its attribute's name: for the library file and the particle editor alike.
    struct Field {
        std::string_view name;
        std::variant<int EmitterSettings::*, double EmitterSettings::*, std::string EmitterSettings::*,
                     Pair EmitterSettings::*>
            member;

        std::string read(const EmitterSettings& settings) const;
        void write(EmitterSettings& settings, std::string_view text) const;
    };

    /// Every setting, in the file's order.
    static std::span<const Field> fields();
};

} // namespace nl
