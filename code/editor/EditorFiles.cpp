/*
 * Puts every choice of a file through `choose`, which asks the dialog and runs a handler on the
 * file picked. The handlers read or write and may throw `FileError`, which `choose` turns into a
 * notice. Answers come by way of `update`, so whatever must follow a save or a load belongs in its
 * handler.
 */
#include "code/editor/EditorFiles.h"

#include "code/editor/EditorNotice.h"
#include "code/gui/widgets/Director.h"
#include "platform/assets/AssetManager.h"
#include "platform/controls/FileDialogs.h"
#include "platform/runtime/Files.h"
#include "platform/xml/Xml.h"

#include <fmt/core.h>

namespace nl {
namespace {

using Path = std::filesystem::path;
using Purpose = FileDialogs::Request::Purpose;

/// `use` may throw `FileError`.
void choose(const FileDialogs::Request& request, std::function<void(const Path&)> use) {
    FileDialogs& dialogs = Director::SELF->dialogs();
    if (dialogs.isOpen()) {
        EditorNotice::refuse("A file dialog is already open.");
        return;
    }
    dialogs.ask(request, [use = std::move(use)](const FileDialogs::Choice& choice) {
        try {
            // When the user cancels, both fields are empty and neither branch is taken.
            if (!choice.fault.empty()) {
                EditorNotice::refuse(choice.fault);
            } else if (!choice.file.empty()) {
                use(choice.file);
            }
        } catch (const FileError& error) {
            EditorNotice::refuse(error.what());
        }
    });
}

} // namespace

Path EditorFiles::locate(std::string_view folder, const std::string& name) {
    // The asset is looked up without its extension: "WORLD.xml" asks for "WORLD". Only the folder
    // of the file found is used; the name stays as given.
    const Path loaded = Director::assets->fileOf(Path(name).stem().string());
    return (loaded.empty() ? Director::assets->root() / folder : loaded.parent_path()) / name;
}

void EditorFiles::offer(std::string_view folder, const std::string& name, std::string bytes,
                        std::function<void()> onWritten) {
    choose({.purpose = Purpose::Save, .folder = absolute(locate(folder, name).parent_path()), .name = name},
           [bytes = std::move(bytes), onWritten = std::move(onWritten)](const Path& file) {
               writeFile(file, bytes);
               // Reached only if `writeFile` did not throw, which is how the episode comes to be
               // offered only after the world is written.
               if (onWritten) {
                   onWritten();
               }
           });
}

void EditorFiles::offer(std::string_view folder, const std::string& name, const XmlElement& document,
                        std::function<void()> onWritten) {
    try {
        std::string text = writeXml(document);
        // Parsed only for the `XmlError` that unreadable text throws, before any dialog opens and
        // before `text` is moved away.
        parseXml(text);
        offer(folder, name, std::move(text), std::move(onWritten));
    } catch (const XmlError& error) {
        EditorNotice::refuse(fmt::format("{} was not saved, since it could not be read back: {}", name, error.what()));
    }
}

void EditorFiles::loadXML(std::string_view folder, std::function<void(const std::string&)> onComplete) {
    // A `FileError` from `onComplete` itself also ends as a notice.
    choose({.folder = absolute(Director::assets->root() / folder), .filterName = "XML Files", .pattern = "*.xml"},
           [onComplete = std::move(onComplete)](const Path& file) { onComplete(readFile(file)); });
}

void EditorFiles::update() {
    Director::SELF->dialogs().dispatch();
}

} // namespace nl
