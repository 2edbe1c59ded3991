#pragma once

#include "code/field/FieldGui.h"

#include <memory>
#include <string>
#include <vector>

namespace nl {

class Blob;
class EncountersObelisk;
struct Encounters;

/// Sends waves of vortices up over a haunted room, ever faster, and starts the battle of one that reaches the top.
class Blobscape : public VortexLayer {
public:
    explicit Blobscape(Field& field) : field_(field) {}

    void enterRoom(const std::string& group) override;
    void stepVortices() override;
    bool startPendingBattle() override;
    void stepMeter() override;
    void spawn() override;
    bool popAt(Point point) override;
    void fadeBlobs(bool permanent) override;
    void removeBlobs() override;
    void resetBlobCounter(bool full) override;
    void endBattle(bool scripted) override;

    /// Bottom to top.
    const std::vector<std::shared_ptr<Blob>>& blobs() const { return blobs_; }

private:
    /// Null in a room without a group, and for a group that is missing or empty.
    Encounters* group() const;
    void uncount(int vortices);

    Field& field_;
    std::vector<std::shared_ptr<Blob>> blobs_;
    /// The vortices of this wave, popped ones included.
    int blobCounter_ = 0;
    /// Frames until the next may appear.
    int blobDelay_ = 0;
    /// The one that has reached the top and waits for the party to be free.
    std::shared_ptr<Blob> blob_;
    std::string currentEncounters_;
    std::shared_ptr<EncountersObelisk> obelisk_;
};

} // namespace nl
