#pragma once

#include "platform/display/Container.h"

namespace nl {

class AssetManager;

/// Loads the data folders, some files each frame, while an aster opens.
class Preloader : public Container {
public:
    /// Throws `FileError` when a folder is missing.
    explicit Preloader(AssetManager& assets);

    /// True once everything is loaded. Throws `FileError`.
    bool loadMore();

private:
    void redraw();

    AssetManager& assets_;
    double loaded_ = 0;
};

} // namespace nl
