/*
 * Holds shared owners in one list until the frame's end.
 */
#include "platform/runtime/FrameEnd.h"

#include <utility>
#include <vector>

namespace nl {
namespace {

std::vector<std::shared_ptr<const void>>& kept() {
    static std::vector<std::shared_ptr<const void>> objects;
    return objects;
}

} // namespace

void keepUntilFrameEnd(std::shared_ptr<const void> object) {
    kept().push_back(std::move(object));
}

void endFrame() {
    // A destructor may hand over more.
    while (!kept().empty()) {
        // The list is swapped out before its objects go, so a destructor that hands over more
        // appends to a fresh one.
        std::exchange(kept(), {}).clear();
    }
}

} // namespace nl
