#pragma once

#include "code/pfx/EmitterSettings.h"
#include "platform/display/Container.h"

namespace nl {

/// Two columns of entries for an emitter's settings, which must outlive their last commit.
class EmitterFields : public Container {
public:
    explicit EmitterFields(EmitterSettings& settings);

private:
    void addSingle(EmitterSettings& settings, const EmitterSettings::Field& field, Point at);
    void addPair(std::string_view caption, EmitterSettings::Pair& pair, Point at);
};

} // namespace nl
