/*
 * A selector that picks its controls by the real class of the object it holds.
 */
#pragma once

#include "code/editor/EditorSelector.h"

namespace nl {

class FieldObject;
class NPC;
class Trigger;

/// The property box of a placed thing.
class ObjectEditor : public EditorSelector {
public:
    explicit ObjectEditor(std::shared_ptr<FieldObject> thing) : thing_(std::move(thing)) {}

    void close() override;

private:
    void build() override;
    void addKindControls();
    void addPersonControls(NPC& person);
    void addRecursButton(Trigger& trigger);
    void addConversationButton();

    // Shared ownership keeps valid the references into the object that the buttons' callbacks
    // hold.
    std::shared_ptr<FieldObject> thing_;
};

} // namespace nl
