#include "platform/audio/Sound.h"

#include "platform/runtime/Files.h"

#include <algorithm>
#include <fstream>

namespace nl {
namespace {

constexpr std::string_view PAGE_MARK{"OggS\0", 5};
constexpr std::string_view VORBIS_MARK = "\x01vorbis";
constexpr std::size_t VORBIS_MARK_AT = 28;
constexpr std::size_t SAMPLE_RATE_AT = 40;
constexpr std::size_t FIRST_PAGE_SIZE = 58;
constexpr std::size_t PAGE_FLAGS_AT = 5;
constexpr std::size_t PAGE_SAMPLES_AT = 6;
constexpr std::size_t PAGE_HEADER_SIZE = 27;
constexpr std::streamoff MAX_PAGE_SIZE = 65307;
constexpr char LAST_PAGE_FLAG = 4;

std::string readAt(std::ifstream& stream, std::streamoff offset, std::size_t size) {
    std::string bytes(size, '\0');
    stream.clear();
    stream.seekg(offset).read(bytes.data(), static_cast<std::streamsize>(size));
    bytes.resize(stream.gcount());
    return bytes;
}

double littleEndian(std::string_view bytes) {
    double value = 0;
    std::for_each(bytes.rbegin(), bytes.rend(), [&](char byte) { value = value * 256 + (byte & 255); });
    return value;
}

} // namespace

Sound Sound::open(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    if (!stream) {
        throw FileError(file, "cannot be opened");
    }
    const std::streamoff size = stream.tellg();
    const std::string head = readAt(stream, 0, FIRST_PAGE_SIZE);
    if (head.size() < FIRST_PAGE_SIZE || !head.starts_with(PAGE_MARK) || head.find(VORBIS_MARK) != VORBIS_MARK_AT) {
        throw FileError(file, "not an Ogg Vorbis sound");
    }
    const double rate = littleEndian(head.substr(SAMPLE_RATE_AT, 4));

    const std::string tail = readAt(stream, std::max<std::streamoff>(size - MAX_PAGE_SIZE, 0), MAX_PAGE_SIZE);
    const std::string last = tail.substr(std::min(tail.rfind(PAGE_MARK), tail.size()), PAGE_HEADER_SIZE);
    if (rate == 0 || last.size() < PAGE_HEADER_SIZE || (last[PAGE_FLAGS_AT] & LAST_PAGE_FLAG) == 0) {
        throw FileError(file, "the sound is cut short");
    }
    return {file.stem(), file, littleEndian(last.substr(PAGE_SAMPLES_AT, 8)) / rate};
}

} // namespace nl
