/*
 * Wraps each edit in a rebuild: the entries are stored and removed, the edit runs, and `build`
 * makes new ones from the result.
 */
#include "code/editor/EditorForm.h"

#include "code/editor/InputLabel.h"

namespace nl {

void EditorForm::commit() const {
    forEachEntry(&InputLabel::commit);
}

void EditorForm::change(const Tappable::Action& edit) {
    // Qualified, so that a subclass's own `close` does not run at each edit.
    EditorForm::close();
    edit();
    build();
}

void EditorForm::close() {
    commit();
    removeChildren();
}

Tappable::Action EditorForm::changing(Tappable::Action edit) {
    return [this, edit = std::move(edit)] { change(edit); };
}

void EditorForm::forEachEntry(const std::function<void(InputLabel&)>& visit) const {
    forEachVisible([&](Node& node) {
        if (auto* entry = dynamic_cast<InputLabel*>(&node)) {
            visit(*entry);
        }
    });
}

} // namespace nl
