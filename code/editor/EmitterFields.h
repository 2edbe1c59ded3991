#pragma once

#include "code/pfx/EmitterSettings.h"
#include "platform/display/Container.h"

namespace nl {

/// Two columns of entries for an emitter's settings, which must outlive their last commit.
class EmitterFields : public Container {
public:
    /// The rows close up, down to touching, where `room` is less than they need at their usual pitch.
    EmitterFields(EmitterSettings& settings, double room);

    /// What the rows need at their usual pitch.
    static double usualHeight();

private:
    void addSingle(EmitterSettings& settings, const EmitterSettings::Field& field, Point at);
    void addPair(std::string_view caption, EmitterSettings::Pair& pair, Point at);
};

} // namespace nl
