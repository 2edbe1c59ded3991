#pragma once

#include "code/data/Equipment.h"
#include "code/data/Skill.h"
#include "code/data/Type.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nl {

class Image;

enum class ItemType { TYPE_TOTEM = 200, TYPE_OUTFIT = 250, TYPE_MEMENTO = 300 };

/// Something that a party member can wear. A paragon totem is its species' id after a "*", and shares its row.
struct Item {
    using enum ItemType;

    /// Meraeadyth's robot, the one totem that is never taken off between episodes.
    static constexpr std::string_view PUP = "PUP01";
    /// The type that each slot takes.
    static constexpr std::array<ItemType, Slot::COUNT> FOR_SLOTS{TYPE_TOTEM,   TYPE_TOTEM,   TYPE_OUTFIT,
                                                                 TYPE_MEMENTO, TYPE_MEMENTO, TYPE_MEMENTO};

    /// The totems come first.
    static const std::vector<Item> LIST;

    std::string id{};
    std::string name{};
    ItemType type{};
    /// Who may wear it; empty for anyone.
    std::vector<std::string_view> restrict {};
    /// Ends the name of an outfit's or memento's picture.
    std::string iconSuffix{};
    /// A totem's nature.
    std::array<Form, 2> forms{};
    Sentiment sentiment = Sentiment::NONE;
    Flavour flavour = Flavour::NONE;
    /// A totem's Mind passive and reaction, Heart passive and reaction, and boon; an outfit's boon and drawback; a
    /// memento's spell.
    std::vector<std::string> skills{};
    std::string desc{};

    /// Null for an id without a row.
    static const Item* find(std::string_view id);
    /// Null for an id that is not a totem's.
    static const Item* findTotem(std::string_view id);

    /// The name with a totem's glyphs; empty for an id without a row.
    static std::string displayName(std::string_view id);
    /// A new picture of the item; null for an id without a row.
    static std::shared_ptr<Image> icon(std::string_view id, double x = 0, double y = 0);
    /// What the totem casts when it is summoned; none for an id that is not a totem's.
    static std::optional<Skill> toSummonSkill(std::string_view id);
    /// What full integration with the species grants; null for an id that is not a totem's.
    static const Skill* boon(std::string_view id);

    bool isTotem() const { return type == TYPE_TOTEM; }
    bool fits(std::size_t slot, std::string_view characterId) const;
    /// What the item gives in that slot: a totem's passive and reaction for the Mind or the Heart, else all its skills.
    std::vector<const Skill*> skillsIn(std::size_t slot) const;
};

} // namespace nl
