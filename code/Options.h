#pragma once

#include <filesystem>
#include <string>

namespace CLI {
class App;
}

namespace nl {

/// The command-line flags that the game and the tools which run it share.
struct Options {
    /// The device's size in pixels.
    int width = 1280;
    int height = 720;
    /// Holds media/ and episodes/.
    std::filesystem::path data;
    /// Holds the save store.
    std::filesystem::path home;
    std::string server;

    /// Fills in the defaults, and lets `app` parse into this object.
    void declare(CLI::App& app);
};

} // namespace nl
