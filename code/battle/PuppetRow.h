#pragma once

#include <string_view>
#include <vector>

namespace nl {

/// What one person's puppet can wear and show. The species have no row.
struct PuppetRow {
    using Names = std::vector<std::string_view>;

    std::string_view id;
    /// By variation; an empty name is the default skin.
    Names skins;
    /// By pose number, from 0.
    Names poses;
    /// By face number, from 1. Face 0 is the first as well. The masked gods have one nameless face.
    Names faces;

    static const std::vector<PuppetRow> ANIMATIONS;

    /// Null for a puppet without a row.
    static const PuppetRow* find(std::string_view id);
};

} // namespace nl
