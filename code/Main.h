#pragma once

#include "code/Game.h"
#include "code/Options.h"
#include "code/utils/Screen.h"
#include "platform/assets/AssetManager.h"
#include "platform/backend/Backend.h"

namespace nl {

/// Starts the program: measures the screen, sets the platform up and puts `Game` on the stage.
class Main : public Screen {
public:
    /// All of a program's `main`. Only the developer build has an editor, and its file dialogs, to pass.
    static int run(int argc, char** argv, Game::EditorFactory makeEditor = {}, FileDialogs* dialogs = nullptr);

    /// Throws a std::exception whose message is fit for the player.
    Main(const Options& options, Window& window, Mixer& mixer, Game::EditorFactory makeEditor, FileDialogs* dialogs);

    Stage& stage() { return stage_; }

private:
    /// Sets the allocator up before the first of the loading threads starts.
    struct Allocator {
        Allocator();
    };

    Allocator allocator_;
    AssetManager assets_;
    Backend backend_;
    Stage stage_;
};

} // namespace nl
