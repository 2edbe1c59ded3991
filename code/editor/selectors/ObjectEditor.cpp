/*
 * Builds a property box whose controls depend on the object's dynamic type: people, loot and
 * signposts get fields of their own, and everything else gets its id. Triggers and examine spots
 * add buttons to that, and every kind ends with the field for its appearance condition string.
 * Text goes through labels, while the buttons step a value or open the conversation editor.
 * Closing the box draws the object again, so that the edits show.
 */
#include "code/editor/selectors/ObjectEditor.h"

#include "code/conv/Conversation.h"
#include "code/data/Type.h"
#include "code/data/world/Episode.h"
#include "code/editor/Editor.h"
#include "code/editor/EditorButton.h"
#include "code/editor/InputLabel.h"
#include "code/editor/conv/ConvEditor.h"
#include "code/field/ExamineSpot.h"
#include "code/field/Loot.h"
#include "code/field/NPC.h"
#include "code/field/Signpost.h"
#include "code/field/Trigger.h"
#include "code/utils/Key.h"

namespace nl {
namespace {

constexpr Point BOX{200, 80};

// clang-format off
constexpr Rect MAIN        {  6,  6, 100, InputLabel::HEIGHT};
// Starts where the sentiment button ends, at 6 + 16 = 22.
constexpr Rect PERSON_NAME { 22,  6, 100, InputLabel::HEIGHT};
constexpr Rect POSE        {100, 22,  70, InputLabel::HEIGHT};
constexpr Rect AMOUNT      {120,  6,  20, InputLabel::HEIGHT};
constexpr Rect APPEARS     {  5, 39, 190, 36};
constexpr Rect SENTIMENT   {  6,  6,  16, EditorButton::HEIGHT};
constexpr Rect SWITCH      {140,  6,  54, EditorButton::HEIGHT};
constexpr Rect CONVERSATION{  6, 22,  80, EditorButton::HEIGHT};
// clang-format on

constexpr std::array<std::string_view, 3> ROAMING_CAPTIONS{"Dancing", "Roaming", "Static"};

// The buttons take a corner and a width, so the height of an area is not passed on to them.
Point cornerOf(const Rect& area) {
    return {area.x, area.y};
}

} // namespace

void ObjectEditor::close() {
    EditorSelector::close();
    thing_->draw();
}

void ObjectEditor::build() {
    setupBox(BOX.x, BOX.y);
    addKindControls();
    make<InputLabel>("", thing_->appears, APPEARS);
}

void ObjectEditor::addKindControls() {
    FieldObject* thing = thing_.get();
    if (auto* person = dynamic_cast<NPC*>(thing)) {
        addPersonControls(*person);
        addConversationButton();
    } else if (auto* chest = dynamic_cast<Loot*>(thing)) {
        make<InputLabel>("", chest->item, MAIN);
        make<InputLabel>("", chest->amount, AMOUNT);
    } else if (auto* sign = dynamic_cast<Signpost*>(thing)) {
        make<InputLabel>("", sign->tip, MAIN);
    } else {
        make<InputLabel>("", thing->id, MAIN);
    }

    // Apart from the chain above, so that a thing which got the plain id field can have its
    // buttons as well.
    if (auto* trigger = dynamic_cast<Trigger*>(thing)) {
        addRecursButton(*trigger);
        addConversationButton();
    } else if (dynamic_cast<ExamineSpot*>(thing) != nullptr) {
        addConversationButton();
    }
}

void ObjectEditor::addPersonControls(NPC& person) {
    make<InputLabel>("", person.name, PERSON_NAME);
    // An emptied field leaves the pose as it was. The reference to the person holds because thing_
    // keeps the object alive as long as this box.
    make<InputLabel>("", person.specialPose, POSE, [&person](const std::string& typed) {
        if (!typed.empty()) {
            person.specialPose = typed;
        }
    });

    const auto sentiment = static_cast<Sentiment>(person.elem);
    // A value without a name shows "?" in the usual colour, and the glyph and colour tables are
    // not indexed with it.
    const bool known = Type::NAMES.has(sentiment);
    // Counts up to Type::SORROW and then starts again at 0, as does any value beyond it. The
    // comparison uses the sentiment read when the button was made.
    const auto nextSentiment = [&person, sentiment] { person.elem = sentiment < Type::SORROW ? person.elem + 1 : 0; };
    make<EditorButton>(known ? Type::SENTIMENT_GLYPHS[sentiment] : "?", cornerOf(SENTIMENT), changing(nextSentiment),
                       SENTIMENT.width, known ? Type::SENTIMENT_COLOURS[sentiment] : EditorButton::USUAL_COLOUR);

    // The captions stand in the order of the enum's values, and at() throws for a value outside
    // them. From the last, (2 + 1) % 3 = 0 leads back to "Dancing".
    const auto roaming = static_cast<std::size_t>(person.roaming);
    const auto nextRoaming = [&person, roaming] {
        person.roaming = static_cast<NPC::Roaming>((roaming + 1) % ROAMING_CAPTIONS.size());
    };
    make<EditorButton>(ROAMING_CAPTIONS.at(roaming), cornerOf(SWITCH), changing(nextRoaming), SWITCH.width);
}

void ObjectEditor::addRecursButton(Trigger& trigger) {
    make<EditorButton>(trigger.recurs ? "Recurs" : "One-shot", cornerOf(SWITCH),
                       changing([&trigger] { trigger.recurs = !trigger.recurs; }), SWITCH.width);
}

void ObjectEditor::addConversationButton() {
    // An episode must be loaded here. A link that finds no conversation shows as "...".
    const auto linked = Editor::episode->findConv(thing_->conv);
    const auto press = [this] {
        // With a modifier held, the press only unlinks the conversation from this object; the
        // episode's own list is not touched here.
        if (Key::isDown(Key::CONTROL) || Key::isDown(Key::SHIFT)) {
            change([this] { thing_->conv.clear(); });
        } else {
            Editor::SELF->showSelector(std::make_shared<ConvEditor>(thing_));
        }
    };
    make<EditorButton>(linked ? linked->name : "...", cornerOf(CONVERSATION), press, CONVERSATION.width);
}

} // namespace nl
