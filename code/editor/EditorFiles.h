#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace nl {

struct XmlElement;

/// The editor's ways to the file dialogs. Whatever goes wrong is shown to the user, and then no handler runs; nor does
/// one when the user cancels.
class EditorFiles {
public:
    /// Where the game keeps each kind of file, within the data folder.
    static constexpr std::string_view EPISODES = "episodes/xml";
    static constexpr std::string_view EFFECTS = "media/include";
    static constexpr std::string_view TILESETS = "media/include/tilesets";

    /// The file as it is on disk now: the one that the game loaded under that name, or else where it would belong.
    static std::filesystem::path locate(std::string_view folder, const std::string& name);

    /// Proposes a name in the save dialog, and writes the file whole or not at all.
    static void offer(std::string_view folder, const std::string& name, std::string bytes,
                      std::function<void()> onWritten = {});
    /// Refuses a document that the game could not read back.
    static void offer(std::string_view folder, const std::string& name, const XmlElement& document,
                      std::function<void()> onWritten = {});

    /// Hands over the bytes of the XML file that the user chooses.
    static void loadXML(std::string_view folder, std::function<void(const std::string&)> onComplete);

    /// Each frame, for the dialogs to answer.
    static void update();
};

} // namespace nl
