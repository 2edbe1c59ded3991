#pragma once

#include "code/editor/EditorSelector.h"

namespace nl {

class Area;

/// The box that renames an area.
class AreaProperties : public EditorSelector {
public:
    explicit AreaProperties(std::shared_ptr<Area> area) : area_(std::move(area)) {}

private:
    void build() override;
    void rename(const std::string& newName);

    std::shared_ptr<Area> area_;
    std::shared_ptr<InputLabel> nameEntry_;
};

} // namespace nl
