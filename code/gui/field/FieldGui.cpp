/*
 * Chooses the concrete classes behind the interfaces the field asks for, so that code holding a
 * Joypad or a Panel needs no header of theirs.
 */
#include "code/field/FieldGui.h"

#include "code/field/PoemFlower.h"
#include "code/gui/field/Blobscape.h"
#include "code/gui/field/MobileJoypad.h"
#include "code/gui/screens/SecondaryMenu.h"
#include "code/gui/story/ChatPopup.h"
#include "code/gui/story/PoemPopup.h"
#include "code/gui/story/TagPopup.h"

namespace nl {

std::unique_ptr<Joypad> makeJoypad(Field& field) {
    return std::make_unique<MobileJoypad>(field);
}

std::shared_ptr<VortexLayer> makeVortexLayer(Field& field) {
    return std::make_shared<Blobscape>(field);
}

std::shared_ptr<QuickMenu> makeQuickMenu(Field& field) {
    return std::make_shared<SecondaryMenu>(field);
}

std::shared_ptr<Panel> makeChatPopup() {
    return std::make_shared<ChatPopup>();
}

std::shared_ptr<Panel> makePoemPopup(const std::string& id, std::shared_ptr<FieldObject> from, bool gotZodediv) {
    // The cast gives null for anything but a PoemFlower, so other objects get the TagPopup, as
    // does a flower when gotZodediv is set. The TagPopup takes a dereferenced object, so `from`
    // must not be null there.
    if (std::dynamic_pointer_cast<PoemFlower>(from) && !gotZodediv) {
        return std::make_shared<PoemPopup>(id, std::move(from));
    }
    return std::make_shared<TagPopup>(id, *from, gotZodediv);
}

} // namespace nl
