#pragma once

namespace nl {

/// The one thing that the game knows of the editor, which derives from this.
struct EditorMode {
    /// Once set, for the rest of the run: rooms have no margin or walls, and every thing appears, markers included.
    static inline bool EDITOR_MODE = false;
};

} // namespace nl
