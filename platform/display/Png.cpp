#include "platform/display/Png.h"

#include "platform/display/Bitmap.h"

#include <fmt/core.h>
#include <zlib.h>

#include <stdexcept>

namespace nl {
namespace {

constexpr std::string_view SIGNATURE = "\x89PNG\r\n\x1a\n";
/// The size of every number in the file, and of a chunk's name.
constexpr std::size_t WORD = 4;

std::string_view take(std::string_view& bytes, std::size_t count) {
    if (bytes.size() < count) {
        throw std::runtime_error("the image is cut short");
    }
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return taken;
}

std::size_t takeNumber(std::string_view& bytes) {
    std::size_t number = 0;
    for (const char byte : take(bytes, WORD)) {
        number = number << 8 | static_cast<unsigned char>(byte);
    }
    return number;
}

/// Answers the chunk's name and contents, which is what its checksum covers.
std::string_view takeChunk(std::string_view& bytes) {
    const std::size_t length = takeNumber(bytes);
    const std::string_view chunk = take(bytes, WORD + length);
    if (takeNumber(bytes) != crc32_z(0, reinterpret_cast<const Bytef*>(chunk.data()), chunk.size())) {
        throw std::runtime_error("the image is damaged");
    }
    return chunk;
}

/// A few bytes can claim any size, so it is judged before anything is allocated for it.
int takeSide(std::string_view& header) {
    const std::size_t side = takeNumber(header);
    if (side == 0 || side > Bitmap::MAX_SIZE) {
        throw std::runtime_error(fmt::format("the image is empty or larger than {} pixels a side", Bitmap::MAX_SIZE));
    }
    return static_cast<int>(side);
}

} // namespace

PngSize checkPng(std::string_view bytes) {
    if (!bytes.starts_with(SIGNATURE)) {
        throw std::runtime_error("not a PNG image");
    }
    bytes.remove_prefix(SIGNATURE.size());
    std::string_view header = takeChunk(bytes).substr(WORD);
    const PngSize size{takeSide(header), takeSide(header)};
    while (!takeChunk(bytes).starts_with("IEND")) {
    }
    return size;
}

} // namespace nl
