/*
 * Counts items in stacks; drop() is acquire() with a negative amount, so the limit and the removal
 * of used-up stacks are settled in one place.
 */
#include "code/data/Inventory.h"

#include "code/data/Item.h"
#include "platform/runtime/Log.h"

#include <algorithm>

namespace nl {

void Inventory::acquire(std::string_view id, int n) {
    if (!Item::find(id)) {
        return;
    }
    Log::debug("Acquiring item {}", id);
    auto stack = std::ranges::find(items, id, &Stack::id);
    if (stack == items.end()) {
        stack = items.insert(stack, {std::string(id), 0});
    }
    // With 98 held, 3 more make 99; dropping 2 from a stack of 1 gives -1 and removes it.
    stack->count = std::min(stack->count + n, LIMIT);
    if (stack->count <= 0) {
        items.erase(stack);
    }
}

int Inventory::has(std::string_view id) const {
    const auto stack = std::ranges::find(items, id, &Stack::id);
    return stack == items.end() ? 0 : stack->count;
}

} // namespace nl
