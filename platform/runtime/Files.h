#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace nl {

/// A file that could not be read, understood or written. The message holds the file and the reason.
class FileError : public std::runtime_error {
public:
    FileError(const std::filesystem::path& file, std::string_view reason);
};

/// Runs `read`, and blames `file` for any fault that does not name a file already.
template <class Read>
auto blaming(const std::filesystem::path& file, const Read& read) {
    try {
        return read();
    } catch (const FileError&) {
        throw;
    } catch (const std::exception& error) {
        throw FileError(file, error.what());
    }
}

/// The whole of a file. Throws `FileError`.
std::string readFile(const std::filesystem::path& file);

/// Replaces a file whole or not at all. Throws `FileError`.
void writeFile(const std::filesystem::path& file, std::string_view bytes);

/// A new private folder that is removed, with all it holds, when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace nl
