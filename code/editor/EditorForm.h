#pragma once

#include "code/editor/Tappable.h"
#include "code/gui/widgets/Panel.h"

namespace nl {

class InputLabel;

/// A panel of entries and buttons that is built afresh from what it edits after every change.
class EditorForm : public Panel {
public:
    /// Stores what every entry holds.
    void commit() const;
    /// Commits, makes the edit and builds the panel again. No entry outlives the edit, so it may move their values.
    void change(const Tappable::Action& edit);
    void redraw() {
        change([] {});
    }

    void open() override { redraw(); }
    void close() override;

protected:
    /// Fills the empty panel.
    virtual void build() = 0;

    /// The action of a button that makes such a change.
    Tappable::Action changing(Tappable::Action edit);
    void forEachEntry(const std::function<void(InputLabel&)>& visit) const;
};

} // namespace nl
