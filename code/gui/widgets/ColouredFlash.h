#pragma once

#include "platform/display/Quad.h"

namespace nl {

/// A burst of colour over the whole screen that dies away in half a second. `Game` steps the current one.
class ColouredFlash : public Quad {
public:
    static inline std::shared_ptr<ColouredFlash> current;

    /// Starts a burst on top of `parent`, in place of any that is running.
    static void start(Container& parent, Rgb colour);

    explicit ColouredFlash(Rgb fill);
    void update();

private:
    static constexpr int LIFE = 30;
    int life_ = LIFE;
};

} // namespace nl
