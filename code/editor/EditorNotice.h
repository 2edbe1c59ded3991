#pragma once

#include "platform/display/Container.h"

namespace nl {

/// A strip at the foot of the screen that says for a few seconds why something was not done.
class EditorNotice : public Container {
public:
    /// Logs the reason, plays the sound "error" and shows it in place of any earlier notice.
    static void refuse(std::string_view reason);

    explicit EditorNotice(std::string_view text);

    bool animated() const override { return true; }
    void advance(double seconds) override;

private:
    double secondsShown_ = 0;
};

} // namespace nl
