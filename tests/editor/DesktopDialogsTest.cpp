/*
 * Runs the desktop file dialogs against a shell script in place of the real dialog program. Each
 * test writes the script, asks, and then dispatches until the choice arrives through the callback.
 */
#include "platform/controls/DesktopDialogs.h"
#include "platform/runtime/Files.h"
#include "tests/support/Eventually.h"

#include <gmock/gmock.h>

namespace nl {
namespace {

using namespace testing;
using Choice = FileDialogs::Choice;

/// The dialog program is played by a shell script.
class Dialogs : public Test {
protected:
    TemporaryFolder folder;
    std::filesystem::path program = folder.path() / "dialog";
    DesktopDialogs dialogs{program};
    std::optional<Choice> choice;

    void ask(const std::string& script, const FileDialogs::Request& request = {}) {
        writeFile(program, "#!/bin/sh\n" + script);
        permissions(program, std::filesystem::perms::owner_all);
        choice.reset();
        dialogs.ask(request, [this](const Choice& made) { choice = made; });
    }

    Choice awaitChoice() {
        // The choice is handed over during dispatch, so each attempt dispatches first and looks
        // afterwards.
        EXPECT_TRUE(eventually([&] { return dialogs.dispatch(), choice.has_value(); }));
        return choice.value_or(Choice{});
    }
};

TEST_F(Dialogs, NamesReachTheProgramUntouchedAndNothingWaitsForIt) {
    // The script waits for a file named after itself with .go added, which holds the dialog open
    // until the test writes that file. It then echoes its second argument without the --filename=
    // prefix, so quotes or $(exit) would show any shell expansion on the way.
    ask(R"(until [ -e "$0.go" ]; do sleep 0.01; done; echo "${2#--filename=}")",
        {.purpose = FileDialogs::Request::Purpose::Save, .folder = "/a b", .name = "$(exit); '*.xml"});
    dialogs.dispatch();
    EXPECT_TRUE(dialogs.isOpen());

    writeFile(folder.path() / "dialog.go", "");
    EXPECT_EQ(awaitChoice().file, "/a b/$(exit); '*.xml");
}

TEST_F(Dialogs, CancellingIsToldFromFailing) {
    ask("exit 1");
    EXPECT_THAT(awaitChoice(), FieldsAre("", ""));
    // A path printed before the program is killed must not count as a choice: the file stays empty
    // and a fault is given.
    ask("echo /half; kill -9 $$");
    EXPECT_THAT(awaitChoice(), FieldsAre("", Not(IsEmpty())));

    remove(program);
    choice.reset();
    dialogs.ask({}, [this](const Choice& made) { choice = made; });
    EXPECT_THAT(awaitChoice().fault, HasSubstr("No such file"));
}

} // namespace

} // namespace nl
