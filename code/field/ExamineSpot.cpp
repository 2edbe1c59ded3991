/*
 * Marks a tile that hands itself to the field to talk when acted on, and that has a picture only
 * in the editor.
 */
#include "code/field/ExamineSpot.h"

#include "code/field/Field.h"
#include "code/utils/Assets.h"
#include "code/utils/EditorMode.h"
#include "platform/display/Image.h"
#include "platform/xml/Xml.h"

namespace nl {

ExamineSpot::ExamineSpot(Tile tile, std::string id, std::string conv) : FieldObject(tile, "Examine Spot") {
    // An empty id leaves the one that the base constructor set.
    if (!id.empty()) {
        this->id = std::move(id);
    }
    this->conv = std::move(conv);
}

std::shared_ptr<ExamineSpot> ExamineSpot::fromXML(const XmlElement& xml) {
    return std::make_shared<ExamineSpot>(tileOf(xml), xml.attribute("id"), xml.attribute("conv"));
}

std::shared_ptr<FieldObject> ExamineSpot::clone() const {
    // The copy keeps the conversation but not the id, so two spots do not come to share a custom
    // one.
    return drawn<ExamineSpot>(coords, "", conv);
}

void ExamineSpot::draw() {
    removeChildren();
    if (EditorMode::EDITOR_MODE) {
        add(Assets::guimg("examineSpot"));
    }
}

bool ExamineSpot::interact() {
    Field::SELF->talk(shared<ExamineSpot>());
    return true;
}

} // namespace nl
