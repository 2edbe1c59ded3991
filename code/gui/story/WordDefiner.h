#pragma once

#include "code/conv/Glossary.h"
#include "code/data/texts/Dictionary.h"

namespace nl {

/// The book that hangs from the top of the screen during a conversation, the track of terms that it pulls down, and
/// the box that defines one. The track lies above the overlay's origin, so moving the overlay down shows it.
class WordDefiner : public Glossary {
public:
    void check(Container& display, std::string_view text) override;
    bool tap(const Touch& touch) override;
    void update() override;

private:
    using Term = Dictionary::Term;

    struct TermButton {
        const Term* term;
        std::shared_ptr<Node> node;
    };

    void listTermsIn(std::string_view text);
    void redraw();
    void drawTrack();
    void drawBook();
    void define(const Term& term);
    void closeDefinition();
    const Term* termAt(Point point) const;
    void slide(bool down);

    std::vector<const Term*> terms_;
    const Term* defining_ = nullptr;
    std::shared_ptr<Container> definition_;
    std::vector<TermButton> buttons_;
    std::shared_ptr<Container> button_;
    /// The track is down or on its way; this lasts from line to line.
    bool open_ = false;
    int sliding_ = 0;
    int trackHeight_ = 0;
};

} // namespace nl
