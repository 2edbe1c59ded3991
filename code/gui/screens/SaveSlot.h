#pragma once

#include "code/data/SaveDocument.h"
#include "platform/display/Container.h"

namespace nl {

/// One row of the save screen: it reads its slot and shows what is there.
class SaveSlot : public Container {
public:
    const int slot;

    /// `ingame` chooses the colours that suit the field.
    SaveSlot(int number, bool ingame);

    /// Shows "Checking..." until the backend has answered.
    void read();
    void showData(SlotContents contents);

    bool isChecking() const { return !contents_; }
    bool is(SlotContents::State state) const { return contents_ && contents_->state == state; }

private:
    static int WIDTH();
    static int HEIGHT();

    void redraw();
    void drawNote(std::string_view note);
    void drawSave(const SaveDocument& save);
    void drawParty(const SaveDocument& save);
    void drawDetails(const SaveDocument& save, Rgb ink);

    bool ingame_;
    std::optional<SlotContents> contents_;
};

} // namespace nl
