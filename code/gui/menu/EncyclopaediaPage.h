#pragma once

#include "code/gui/menu/EncyclopaediaEntry.h"
#include "code/gui/menu/MenuPage.h"

namespace nl {

class Model;

/// What the player has met: an index, and lists of people, species, music and lessons. The music is a jukebox too.
class EncyclopaediaPage : public MenuPage {
public:
    enum class Page { Index, People, Bestiary, Music, Help };

    void redraw() override;
    void update() override;
    void tap(const Touch& touch) override;
    void close() override;

private:
    void drawIndex();
    void drawRows();
    void drawDetails(const EncyclopaediaEntry& entry);
    void drawFigure(const EncyclopaediaEntry& entry);

    void turnTo(Page next);
    void select(std::size_t row);
    void leavePage();

    Page page_ = Page::Index;
    EncyclopaediaEntry::List entries_;
    std::optional<std::size_t> sel_;
    /// Shows the plain look of a species whose paragon has been met.
    bool paragonToggle_ = false;
    /// What was playing before the jukebox.
    std::string currentMusic_;
    std::shared_ptr<Model> figure_;
};

} // namespace nl
