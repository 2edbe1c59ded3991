// How the editor saves and loads the world and the episode.

#include "code/editor/Editor.h"

#include "code/data/world/Episode.h"
#include "code/data/world/Room.h"
#include "code/data/world/World.h"
#include "code/editor/EditorFiles.h"
#include "code/editor/EditorNotice.h"
#include "code/editor/EditorSelector.h"
#include "code/editor/Grid.h"
#include "code/editor/GridBox.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Log.h"
#include "platform/xml/Xml.h"

namespace nl {
namespace {

/// The world as it is on disk now, with all that was saved since the program started. Throws `FileError`.
std::shared_ptr<World> readWorld() {
    const auto file = EditorFiles::locate(EditorFiles::EPISODES, "WORLD.xml");
    try {
        if (auto read = World::fromXML(parseXml(readFile(file)))) {
            return read;
        }
    } catch (const XmlError& error) {
        throw FileError(file, error.what());
    }
    throw FileError(file, "it holds no world");
}

} // namespace

void Editor::saveW() {
    if (selector) {
        selector->commit();
    }
    EditorFiles::offer(EditorFiles::EPISODES, world->name + ".xml", world->toXML(), save);
}

void Editor::save() {
    if (!episode) {
        return;
    }
    const XmlElement document = episode->toXML();
    if (document.childrenOf("things").empty()) {
        Log::debug("Episode XML saving error!");
        EditorNotice::refuse("The episode was not saved, since it places nothing. Give it a start point.");
        return;
    }
    EditorFiles::offer(EditorFiles::EPISODES, fmt::format("Episode {}.xml", episode->number), document);
}

void Editor::load() {
    EditorFiles::loadXML(EditorFiles::EPISODES, [](const std::string& bytes) {
        // The particle editor may have taken over while the dialog was open.
        if (SELF != nullptr) {
            SELF->openEpisode(bytes);
        }
    });
}

void Editor::openEpisode(const std::string& bytes) {
    // An episode is read into the world made last, so the fresh one must exist before the file is known to be good.
    auto freshWorld = readWorld();
    auto read = Episode::fromXMLFile(bytes);
    if (!read) {
        World::current = world.get();
        Log::debug("error");
        EditorNotice::refuse("That file holds no episode, so nothing was loaded.");
        return;
    }

    removeSelector();
    dragging_.reset();
    touchedRoom_.reset();
    draggingRoom_.reset();
    room.reset();
    area.reset();
    world = std::move(freshWorld);
    episode = std::move(read);
    for (const auto& place : world->allRooms()) {
        std::ranges::for_each(place->things, makeDraggable);
    }
    refresh();
}

} // namespace nl
