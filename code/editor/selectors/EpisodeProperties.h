#pragma once

#include "code/editor/EditorSelector.h"

namespace nl {

class Episode;
struct CastRef;

/// The box that edits an episode's name, number and starting party. Closing it makes a new episode the loaded one.
class EpisodeProperties : public EditorSelector {
public:
    explicit EpisodeProperties(std::shared_ptr<Episode> episode) : episode_(std::move(episode)) {}

    void close() override;

private:
    void build() override;
    void addSlot(int slot);
    void tapSlot(int slot);
    void openPicker(int slot);
    void setMember(int slot, const CastRef& who);

    std::shared_ptr<Episode> episode_;
};

} // namespace nl
