#pragma once

#include "code/data/Stats.h"
#include "code/gui/menu/EquipmentChoice.h"
#include "code/gui/menu/MenuPage.h"

namespace nl {

class EmotionHeart;
class Model;
class NatureBox;
class ThoughtBubble;

/// The menu's hub. Its overview shows the party and leads to the other pages; its character view shows one member,
/// their thoughts and their equipment.
///
/// StatusPage.cpp holds the overview, StatusPageCharacter.cpp the character view and StatusPageEquipment.cpp the
/// slots and the list of things to wear.
class StatusPage : public MenuPage {
public:
    /// What the character view highlights, for the conditions of the member's thoughts. Either may be null.
    static inline const Item* itemOver = nullptr;
    static inline const Skill* skillOver = nullptr;

    void redraw() override;
    void update() override;
    void back() override;

private:
    /// Lasts through the redraws of one view, so that its breathing and its heartbeat do not start over.
    struct Portrayal {
        StatsPtr stats;
        std::shared_ptr<Model> model;
        std::shared_ptr<EmotionHeart> heart;
    };

    void portray(const std::vector<StatsPtr>& members);
    void view(const StatsPtr& member);
    void leaveView();

    void drawOverview();
    void drawCard(const Portrayal& member, std::size_t index, Point corner);
    void drawPageButtons(double top);

    void drawCharacter();
    void drawHeader(const Stats& member);
    void drawFigures(Point ground);
    void drawThought();
    void explainHighlight();

    void drawEquipment();
    void drawSlot(std::size_t slot, double top);
    void drawSlotSkills(std::size_t slot, const Rect& row);
    void drawOffers();
    void drawOffer(SwipeArea& list, std::size_t entry);
    void tapSlot(std::size_t slot);
    void tapOffer(std::size_t entry);

    /// The party in the overview; the one member in the character view.
    std::vector<Portrayal> portrayed_;
    /// Of the tallest of them.
    double stature_ = 0;
    /// There only in the character view.
    std::optional<EquipmentChoice> choice_;
    std::shared_ptr<NatureBox> natureBox_;
    std::shared_ptr<ThoughtBubble> bubble_;
    /// The pose and face that a thought last gave the puppet.
    std::optional<std::pair<std::string, int>> modelMood_;
    std::shared_ptr<Model> mon_;
    std::string monId_;
};

} // namespace nl
