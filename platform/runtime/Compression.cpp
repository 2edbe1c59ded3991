/*
 * Unpacks by trial, doubling the room from 1 MiB up to 64 MiB until the result fits.
 */
#include "platform/runtime/Compression.h"

#include <zlib.h>

namespace nl {
namespace {

constexpr std::size_t FIRST_GUESS = 1 << 20;
constexpr std::size_t LARGEST = 64 << 20;

} // namespace

std::optional<std::string> decompress(std::string_view bytes) {
    for (std::size_t room = FIRST_GUESS; room <= LARGEST; room *= 2) {
        std::string plain(room, '\0');
        // zlib reads the room from `size` and leaves the unpacked length there, so each try sets
        // it anew.
        uLongf size = room;
        const int result = uncompress(reinterpret_cast<Bytef*>(plain.data()), &size,
                                      reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
        if (result == Z_OK) {
            plain.resize(size);
            return plain;
        }
        // Only a lack of room is worth another try.
        if (result != Z_BUF_ERROR) {
            break;
        }
    }
    return std::nullopt;
}

} // namespace nl
