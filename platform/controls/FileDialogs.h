#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace nl {

/// Asks the user for a file, one dialog at a time, while the program's frames go on.
class FileDialogs {
public:
    struct Request {
        enum class Purpose { Open, Save };

        Purpose purpose = Purpose::Open;
        /// Where the dialog starts, and the name that it proposes for saving.
        std::filesystem::path folder;
        std::string name;
        /// As "XML Files" and "*.xml"; empty to show every file.
        std::string filterName;
        std::string pattern;
    };

    /// With neither a file nor a fault, the user cancelled.
    struct Choice {
        std::filesystem::path file;
        /// Why no dialog could be shown.
        std::string fault;
    };

    using Handler = std::function<void(const Choice&)>;

    virtual ~FileDialogs() = default;

    bool isOpen() const { return onChoice_ != nullptr; }
    /// Does nothing while a dialog is open.
    void ask(const Request& request, Handler onChoice);
    /// Call this every frame. It runs the handler of a dialog that has closed, which may open the next.
    void dispatch();

private:
    virtual void show(const Request& request) = 0;
    /// None while the user is still choosing. It never waits.
    virtual std::optional<Choice> poll() = 0;

    Handler onChoice_;
};

} // namespace nl
