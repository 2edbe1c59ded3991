// The commands for sound, light and timing.

#include "code/conv/Conversation.h"
#include "code/conv/commands/Command.h"
#include "code/data/world/Room.h"
#include "code/field/Field.h"
#include "code/gui/widgets/ColouredFlash.h"
#include "code/gui/widgets/Director.h"
#include "code/utils/Audio.h"
#include "code/utils/Screen.h"
#include "platform/runtime/Numbers.h"

namespace nl {
namespace {

// Music loops unless NOLOOP is given, hence the negation.
void music(CommandCall& call) {
    Audio::music(call.arg(0), call.has("INSTANT"), !call.has("NOLOOP"));
}

// The argument is in seconds and wait is in frames, so "WAIT 2" sets it to twice Screen::FPS;
// fractions are accepted. While the talk is being skipped, neither field is touched and nothing is
// waited for.
void pause(CommandCall& call) {
    if (!call.conv.skipping) {
        call.conv.wait = toInt(parseNumber(call.arg(0)) * Screen::FPS);
        call.conv.waiting = true;
    }
}

void flash(CommandCall& call) {
    // The mask drops any bits outside WHITE, such as those of a negative number.
    ColouredFlash::start(CommandCall::field(), static_cast<Rgb>(call.number(0)) & WHITE);
}

// BLACKOUT and TIP go by how many arguments there are, not by their text: any argument at all
// makes BLACKOUT pass true.
constexpr auto COMMANDS = std::to_array<Command>({
    {"MUSIC", 1, music},
    {"SFX", 1, [](CommandCall& call) { Audio::sfx(call.arg(0)); }},
    {"WAIT", 1, pause},
    {"FLASH", 1, flash},
    {"BLACKOUT", 0, [](CommandCall& call) { CommandCall::field().blackout(!call.args.empty()); }},
    {"AMBIENCE", 1, [](CommandCall& call) { Room::usingAmbience = call.arg(0); }},
    {"TIP", 0, [](CommandCall& call) { Director::SELF->showTip(call.arg(0), call.args.size() > 1); }},
    {"~", 0, [](CommandCall& call) { call.conv.resetSpeakers(); }},
});

} // namespace

std::span<const Command> effectCommands() {
    return COMMANDS;
}

} // namespace nl
