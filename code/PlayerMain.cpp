/*
 * Starts the game with neither an editor factory nor file dialogs.
 */
#include "code/Main.h"

int main(int argc, char** argv) {
    return nl::Main::run(argc, argv);
}
