/*
 * Judges a request's head from the bytes received so far and reduces a client's address to the
 * network it is counted under. RequestHead::of() looks for the blank line that ends the head, then
 * checks the request line and each field, noting the few fields that the reading of the request
 * depends on. It keeps nothing between calls, so a caller with an incomplete head calls it again
 * with all the bytes once more have come.
 */
#include "server/RequestHead.h"

#include "platform/backend/Protocol.h"
#include "platform/runtime/Strings.h"

#include <arpa/inet.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace nl {
namespace {

constexpr std::string_view LINE_END = "\r\n";

bool isTokenCharacter(char c) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    return letter || std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

// Refuses control characters except the tab, a stray CR or LF among them. Compared as unsigned, so
// that bytes of UTF-8 from 0x80 up do not count as negative and pass.
bool isFieldText(std::string_view value) {
    return std::ranges::none_of(value, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && c != '\t') || byte == 0x7F;
    });
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::ranges::equal(a, b, [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

RequestHead RequestHead::of(std::string_view received, std::size_t maxBody) {
    RequestHead head;
    const std::size_t end = received.find("\r\n\r\n");
    if (end == std::string_view::npos) {
        // A head within the limits has one line end for the request line and one for each field.
        // More than that can be refused without waiting for the end of the head.
        const auto lines = static_cast<std::size_t>(std::ranges::count(received, '\n'));
        head.verdict = received.size() >= MAX_BYTES || lines > MAX_FIELDS + 1 ? Verdict::TooLarge : Verdict::Incomplete;
        return head;
    }
    head.size = end + 4;
    if (head.size > MAX_BYTES) {
        head.verdict = Verdict::TooLarge;
        return head;
    }
    // Keeps the last field's line end, so that each search in the loop finds one. For "GET /
    // HTTP/1.1\r\nHost: a\r\n\r\n" `end` is 23, the head's size is 27 and this view has 25 bytes.
    std::string_view rest = received.substr(0, end + LINE_END.size());
    const std::size_t requestLineEnd = rest.find(LINE_END);
    const std::string_view requestLine = rest.substr(0, requestLineEnd);
    rest.remove_prefix(requestLineEnd + LINE_END.size());
    // Set ahead, so that each early return below means malformed unless it says otherwise.
    head.verdict = Verdict::Malformed;
    if (requestLine.empty() || !isFieldText(requestLine) || requestLine.find_first_of(" \t") == 0) {
        return head;
    }
    std::size_t fields = 0;
    std::size_t lengths = 0;
    std::optional<std::int64_t> length;
    bool chunked = false;
    while (!rest.empty()) {
        // The offset within `received`, by which the caller can cut an Expect line out of its
        // buffer.
        const std::size_t lineAt = static_cast<std::size_t>(rest.data() - received.data());
        const std::size_t lineEnd = rest.find(LINE_END);
        const std::string_view line = rest.substr(0, lineEnd);
        rest.remove_prefix(lineEnd + LINE_END.size());
        if (++fields > MAX_FIELDS) {
            head.verdict = Verdict::TooLarge;
            return head;
        }
        // A line that begins with a blank continues the one before it (obs-fold), and a blank before the colon makes
        // another name for some readers: neither may reach a handler.
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos || colon == 0 ||
            !std::all_of(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(colon), isTokenCharacter) ||
            !isFieldText(line.substr(colon + 1))) {
            return head;
        }
        const std::string_view name = line.substr(0, colon);
        const std::string_view value = trimmed(line.substr(colon + 1));
        if (equalsIgnoringCase(name, "Content-Length")) {
            ++lengths;
            // Admits digits only, so a value such as "+5" gives no length.
            const bool digits =
                !value.empty() && std::ranges::all_of(value, [](char c) { return c >= '0' && c <= '9'; });
            length = digits ? protocol::parseCount(value) : std::nullopt;
        } else if (equalsIgnoringCase(name, "Transfer-Encoding")) {
            chunked = true;
        } else if (equalsIgnoringCase(name, "Expect")) {
            head.expectsContinue = equalsIgnoringCase(value, "100-continue");
            head.expectAt = lineAt;
            head.expectSize = line.size() + LINE_END.size();
        } else if (equalsIgnoringCase(name, "X-Forwarded-For")) {
            // By custom each proxy appends the address it saw, so the last entry comes from the
            // nearest one, while those before it may be the client's own words: "a, b" gives "b".
            // A later line replaces an earlier one.
            const std::size_t comma = value.rfind(',');
            head.forwardedFor = trimmed(comma == std::string_view::npos ? value : value.substr(comma + 1));
        }
    }
    // Any other body is refused before it is read, so none of it need be waited for.
    if (lengths == 1 && length && !chunked && static_cast<std::size_t>(*length) <= maxBody) {
        head.bodySize = static_cast<std::size_t>(*length);
    }
    head.verdict = Verdict::Sound;
    return head;
}

// An IPv4 address stands for itself, an IPv6 address for its first 64 bits, as a single customer
// commonly holds a whole /64 and could otherwise take a new address for each connection. Gives
// nothing for text that is no address.
std::optional<std::string> networkOf(const std::string& address) {
    in_addr v4{};
    if (inet_pton(AF_INET, address.c_str(), &v4) == 1) {
        return address;
    }
    std::array<std::uint8_t, 16> v6{};
    if (inet_pton(AF_INET6, address.c_str(), v6.data()) != 1) {
        return std::nullopt;
    }
    constexpr std::array<std::uint8_t, 12> MAPPED{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF};
    // A socket that serves both families shows IPv4 clients in this mapped form. Written as plain
    // IPv4 from bytes 12 to 15, they share one count with the same address seen directly, and not
    // all one /64.
    if (std::equal(MAPPED.begin(), MAPPED.end(), v6.begin())) {
        return fmt::format("{}.{}.{}.{}", v6[12], v6[13], v6[14], v6[15]);
    }
    std::fill(v6.begin() + 8, v6.end(), 0);
    std::array<char, INET6_ADDRSTRLEN> text{};
    inet_ntop(AF_INET6, v6.data(), text.data(), text.size());
    return std::string(text.data()) + "/64";
}

} // namespace nl
