#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nl {

/// Names one entity of one player.
struct EntityKey {
    std::string player;
    std::string type;
    std::string id;
};

/// An entity as the server holds it.
struct EntityVersion {
    std::optional<std::string> fields{}; ///< None: deleted, or never written.
    std::int64_t stamp = 0;              ///< When it was written, by the server's clock; 0 for never.
};

/// What a device says about a write so that the server can place it among the others. No part of it needs the
/// device's clock to be right.
struct WriteOrder {
    std::int64_t sequence = 0; ///< Grows with every write of one device.
    std::int64_t age = 0;      ///< Milliseconds from the making of the write to its sending.
    std::int64_t basedOn = 0;  ///< The stamp of the version that the device held.
};

/// What the save client and the save service agree on; docs/server.md describes it.
namespace protocol {

/// The save after the whole story takes about 4 KiB; this leaves fifteen times the room.
constexpr std::size_t MAX_ENTITY_BYTES = 64 * 1024;
constexpr std::size_t MAX_NAME_LENGTH = 128;
constexpr std::size_t MAX_ADDRESS_LENGTH = 254;

constexpr auto GAME_ID_HEADER = "Nightloom-Game";
constexpr auto GAME_KEY_HEADER = "Nightloom-Key";
constexpr auto STAMP_HEADER = "Nightloom-Stamp";
constexpr auto SEQUENCE_HEADER = "Nightloom-Sequence";
constexpr auto AGE_HEADER = "Nightloom-Age";
constexpr auto BASED_ON_HEADER = "Nightloom-Based-On";

enum Status : int {
    OK = 200,
    MAIL_SENT = 202,
    BAD_REQUEST = 400,
    UNAUTHORIZED = 401,
    FORBIDDEN = 403,
    NOT_FOUND = 404,
    CONFLICT = 409,
    GONE = 410,
    LENGTH_REQUIRED = 411,
    TOO_LARGE = 413,
    UNSUPPORTED_ENCODING = 415,
    TOO_MANY_ENTITIES = 422,
    TOO_MANY_REQUESTS = 429,
    SERVER_ERROR = 500,
    MAIL_FAILED = 502,
};

/// Whether the text can be an entity's type or id: letters, digits, "-" and "_", so that it stands in a URL as it is.
bool isName(std::string_view text);
/// Whether the text is a JSON object small enough to be an entity.
bool isEntity(std::string_view fields);
/// Whether the text is one plain e-mail address, safe to put in a mail's envelope and headers.
bool isAddress(std::string_view text);
/// Reads a header's whole number, which is never negative.
std::optional<std::int64_t> parseCount(std::string_view text);

/// The wall clock, in milliseconds since 1970.
std::int64_t now();

} // namespace protocol
} // namespace nl
