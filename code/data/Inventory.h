#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nl {

/// What the party owns: counted stacks of items, and the potion bottles.
struct Inventory {
    /// The most that one stack holds.
    static constexpr int LIMIT = 99;
    static constexpr std::size_t BOTTLES = 6;

    struct Stack {
        std::string id;
        int count = 0;

        bool operator==(const Stack&) const = default;
    };

    /// In the order first acquired. A paragon totem stacks apart from its plain species.
    std::vector<Stack> items;
    /// Potion texts; the empty text is an empty bottle.
    std::vector<std::string> potions = std::vector<std::string>(BOTTLES);

    /// Only items of the table can be held; any other id changes nothing.
    void acquire(std::string_view id, int n = 1);
    void drop(std::string_view id, int n = 1) { acquire(id, -n); }
    /// How many are held under exactly that id.
    int has(std::string_view id) const;
};

} // namespace nl
