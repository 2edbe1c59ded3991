/*
 * Reads and writes whole files and reports failures as `FileError` with the system's reason. A
 * write goes to a draft beside the target, which is renamed over it only once its bytes are on
 * disk.
 */
#include "platform/runtime/Files.h"

#include <fmt/core.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace nl {
namespace {

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using OpenFile = std::unique_ptr<std::FILE, CloseFile>;

std::string lastSystemError() {
    return std::generic_category().message(errno);
}

bool writeSynced(std::FILE* file, std::string_view bytes) {
    const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fflush empties the C library's buffer into the system, and only then can fsync send
    // everything to the disk.
    return written && std::fflush(file) == 0 && fsync(fileno(file)) == 0;
}

} // namespace

FileError::FileError(const std::filesystem::path& file, std::string_view reason)
    : std::runtime_error(fmt::format("{}: {}", file.string(), reason)) {}

std::string readFile(const std::filesystem::path& file) {
    const OpenFile input(std::fopen(file.c_str(), "rb"));
    if (!input) {
        throw FileError(file, lastSystemError());
    }
    std::string bytes;
    std::array<char, 16384> block{};
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), input.get())) {
        bytes.append(block.data(), count);
    }
    // fread gives 0 both at the end and on a fault; this tells them apart.
    if (std::ferror(input.get()) != 0) {
        throw FileError(file, lastSystemError());
    }
    return bytes;
}

void writeFile(const std::filesystem::path& file, std::string_view bytes) {
    // The draft shares the target's folder because a rename cannot cross file systems. Process 42
    // writes "save.dat" by way of "save.dat.42.tmp".
    const std::string draft = fmt::format("{}.{}.tmp", file.string(), getpid());
    const OpenFile output(std::fopen(draft.c_str(), "wb"));
    if (!output || !writeSynced(output.get(), bytes) || std::rename(draft.c_str(), file.c_str()) != 0) {
        // Taken before the removal, which may change errno.
        const std::string reason = lastSystemError();
        std::remove(draft.c_str());
        throw FileError(file, reason);
    }
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "nightloom-XXXXXX";
    // mkdtemp writes the chosen name over the X's, so `pattern` then holds the real path.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw FileError(pattern, lastSystemError());
    }
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code to fill, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace nl
