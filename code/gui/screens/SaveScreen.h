#pragma once

#include "code/gui/widgets/TapPanel.h"

namespace nl {

class SaveSlot;
struct SlotContents;

/// The six save slots. At the title it loads a game or picks the slot for a new one; in play it saves. Holding a slot
/// clears it.
class SaveScreen : public TapPanel {
public:
    const bool ingame;

    SaveScreen(bool ingameMode, Action back);

    /// Reads all the slots anew.
    void redraw();

    void tap(const Touch& touch) override;
    void touchDown(const Touch& touch) override;
    void touchUp(const Touch& touch) override;
    void update() override;

private:
    std::string instructions() const;
    void refuse(std::string_view why);
    std::shared_ptr<SaveSlot> letGo();

    void choose(const SaveSlot& chosen);
    void startEpisode(int slot);
    void save(int slot);
    void saved(int slot, bool onDisk);
    void load(int slot);
    void loaded(int slot, const SlotContents& contents);
    void clear(const std::shared_ptr<SaveSlot>& held);

    Action back_;
    std::vector<std::shared_ptr<SaveSlot>> slots_;
    std::shared_ptr<Label> message_;
    std::shared_ptr<SaveSlot> held_;
    int framesHeld_ = 0;
    /// A write is on its way to the disk; touches wait for its outcome.
    bool writing_ = false;
};

} // namespace nl
