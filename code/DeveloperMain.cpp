/*
 * Starts the program with an editor factory and desktop file dialogs, which outlive the run.
 */
#include "code/Main.h"
#include "code/editor/Editor.h"
#include "platform/controls/DesktopDialogs.h"

int main(int argc, char** argv) {
    nl::DesktopDialogs dialogs;
    return nl::Main::run(
        argc, argv, [] { return std::make_shared<nl::Editor>(); }, &dialogs);
}
