/*
 * Keeps the handler of the one open dialog, and clears it before calling it, so that the handler
 * may ask again.
 */
#include "platform/controls/FileDialogs.h"

#include <utility>

namespace nl {

void FileDialogs::ask(const Request& request, Handler onChoice) {
    if (!isOpen()) {
        onChoice_ = std::move(onChoice);
        show(request);
    }
}

void FileDialogs::dispatch() {
    if (const auto choice = isOpen() ? poll() : std::nullopt) {
        std::exchange(onChoice_, nullptr)(*choice);
    }
}

} // namespace nl
