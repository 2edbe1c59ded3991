#include "tools/bench/bare/BareWindow.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

/// Opens a window, says when its first frame is drawn, and ends.
int main() try {
    nl::BareWindow window;
    window.showBlank();
    std::puts("drawn");
    return std::fflush(stdout);
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
}
