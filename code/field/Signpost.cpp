/*
 * Draws a sign and, when the party interacts with it, passes each tip code in its text to the
 * director in order. The text is kept unsplit, and goes to XML and to clones in that form.
 */
#include "code/field/Signpost.h"

#include "code/gui/widgets/Director.h"
#include "code/utils/Assets.h"
#include "code/utils/Screen.h"
#include "platform/display/Image.h"
#include "platform/runtime/Strings.h"
#include "platform/xml/Xml.h"

namespace nl {

Signpost::Signpost(Tile tile, std::string tip) : FieldObject(tile), tip(std::move(tip)) {}

std::shared_ptr<Signpost> Signpost::fromXML(const XmlElement& xml) {
    return std::make_shared<Signpost>(tileOf(xml), xml.attribute("tip"));
}

XmlElement Signpost::toXML() const {
    return FieldObject::toXML().set("tip", tip);
}

std::shared_ptr<FieldObject> Signpost::clone() const {
    return drawn<Signpost>(coords, tip);
}

void Signpost::draw() {
    showTinted(Assets::guimg("signpost", 0, -Screen::TILESIZE));
}

bool Signpost::interact() {
    // With a tip of "a b", showTip is called for "a" and then for "b".
    for (const std::string& code : split(tip, ' ')) {
        Director::SELF->showTip(code);
    }
    return true;
}

} // namespace nl
