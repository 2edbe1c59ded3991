#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace nl {

/// What the service reads of a request's head before any handler sees it: where the head ends, whether it has a
/// shape that every reader takes alike, and how much body follows.
struct RequestHead {
    static constexpr std::size_t MAX_BYTES = 16 * 1024;
    static constexpr std::size_t MAX_FIELDS = 64;

    enum class Verdict { Incomplete, Sound, Malformed, TooLarge };

    Verdict verdict = Verdict::Incomplete;
    std::size_t size = 0;     ///< Of the head, its blank line included.
    std::size_t bodySize = 0; ///< The bytes to read after it: none unless one plain length within `maxBody` is given.
    bool expectsContinue = false;
    std::size_t expectAt = 0;   ///< Where the line that asks for "100 Continue" begins, when it does.
    std::size_t expectSize = 0; ///< Its length with its line end.
    std::string forwardedFor{}; ///< The last address in `X-Forwarded-For`, as a proxy adds it.

    /// Reads what has come so far. Only a head whose lines all end in CRLF, whose field names are plain tokens
    /// followed at once by a colon, and which folds no line is sound: a proxy in front could read any other otherwise.
    static RequestHead of(std::string_view received, std::size_t maxBody);
};

/// The network that an address belongs to: an IPv4 address itself, and for IPv6 its /64, which one customer is given
/// whole. None when the text is no address.
std::optional<std::string> networkOf(const std::string& address);

} // namespace nl
