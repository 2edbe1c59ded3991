/*
 * Opens an Ogg Vorbis file just far enough to tell whether it is whole and how long it lasts,
 * decoding no audio. The first page gives the sample rate, and the page that ends the file gives
 * the count of samples; their quotient is the length. A check that fails fills `fault` and returns
 * early, with `seconds` left at 0.
 */
#include "platform/audio/Sound.h"

#include <algorithm>
#include <fstream>

namespace nl {
namespace {

// The length is given because the mark holds a zero byte, at which a plain literal would end.
constexpr std::string_view PAGE_MARK{"OggS\0", 5};
constexpr std::string_view VORBIS_MARK = "\x01vorbis";
constexpr std::size_t VORBIS_MARK_AT = 28;
constexpr std::size_t SAMPLE_RATE_AT = 40;
constexpr std::size_t FIRST_PAGE_SIZE = 58;
constexpr std::size_t PAGE_FLAGS_AT = 5;
constexpr std::size_t PAGE_SAMPLES_AT = 6;
constexpr std::size_t PAGE_SEGMENTS_AT = 26;
constexpr std::size_t PAGE_HEADER_SIZE = 27;
// The largest page there can be: 27 bytes of header, 255 segment sizes and 255 segments of 255
// bytes, 27 + 255 + 65025 = 65307. A tail of this size thus holds the whole last page.
constexpr std::streamoff MAX_PAGE_SIZE = 65307;
constexpr char LAST_PAGE_FLAG = 4;

std::string readAt(std::ifstream& stream, std::streamoff offset, std::size_t size) {
    std::string bytes(size, '\0');
    // A read past the end leaves the stream failed, and a failed stream would not seek.
    stream.clear();
    stream.seekg(offset).read(bytes.data(), static_cast<std::streamsize>(size));
    // Near the end fewer bytes arrive than were asked for; callers see that by the size.
    bytes.resize(stream.gcount());
    return bytes;
}

std::size_t byteAt(std::string_view bytes, std::size_t at) {
    // Where `char` is signed, a byte of 255 would otherwise become a huge size.
    return static_cast<unsigned char>(bytes[at]);
}

/// The header of the page that ends the file, of those that begin in `tail`; empty unless the last page is whole, as it
/// is not in a file that was cut.
std::string_view lastPage(std::string_view tail) {
    for (std::size_t at = tail.rfind(PAGE_MARK); at != std::string_view::npos;
         at = at == 0 ? std::string_view::npos : tail.rfind(PAGE_MARK, at - 1)) {
        const std::string_view page = tail.substr(at);
        const std::size_t segments = page.size() < PAGE_HEADER_SIZE ? 0 : byteAt(page, PAGE_SEGMENTS_AT);
        std::size_t size = PAGE_HEADER_SIZE + segments;
        if (page.size() < size) {
            continue;
        }
        for (std::size_t segment = 0; segment < segments; ++segment) {
            size += byteAt(page, PAGE_HEADER_SIZE + segment);
        }
        // The mark can also turn up inside sound data, so a page counts only if its sizes lead
        // exactly to the end. With two segments of 255 and 10 bytes, 27 + 2 + 265 = 294 bytes must
        // remain.
        if (size == page.size()) {
            return page.substr(0, PAGE_HEADER_SIZE);
        }
    }
    return {};
}

double littleEndian(std::string_view bytes) {
    double value = 0;
    // Starts at the highest byte: 44 AC 00 00 gives 0, 0, 172, then 172 * 256 + 68 = 44100.
    std::for_each(bytes.rbegin(), bytes.rend(), [&](char byte) { value = value * 256 + (byte & 255); });
    return value;
}

} // namespace

Sound Sound::open(const std::filesystem::path& file) {
    Sound sound{.name = file.stem(), .file = file};
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    if (!stream) {
        sound.fault = "it cannot be opened";
        return sound;
    }
    const std::streamoff size = stream.tellg();
    const std::string head = readAt(stream, 0, FIRST_PAGE_SIZE);
    if (head.size() < FIRST_PAGE_SIZE || !head.starts_with(PAGE_MARK) || head.find(VORBIS_MARK) != VORBIS_MARK_AT) {
        sound.fault = "not an Ogg Vorbis sound";
        return sound;
    }
    const double rate = littleEndian(head.substr(SAMPLE_RATE_AT, 4));

    const std::string tail = readAt(stream, std::max<std::streamoff>(size - MAX_PAGE_SIZE, 0), MAX_PAGE_SIZE);
    const std::string_view last = lastPage(tail);
    // A rate of 0 must be refused here, before the division below.
    if (rate == 0 || last.empty() || (last[PAGE_FLAGS_AT] & LAST_PAGE_FLAG) == 0) {
        sound.fault = "the sound is cut short";
        return sound;
    }
    sound.seconds = littleEndian(last.substr(PAGE_SAMPLES_AT, 8)) / rate;
    return sound;
}

} // namespace nl
