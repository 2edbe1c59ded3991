#include "tools/bench/bare/BareWindow.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

/// Opens a window and says when its first, blank frame is drawn. With any argument it then draws a layer of tiles.
int main(int argc, char** /*argv*/) try {
    nl::BareWindow window;
    window.showBlank();
    std::puts("drawn");
    std::fflush(stdout);
    if (argc > 1) {
        window.showTiles();
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
}
