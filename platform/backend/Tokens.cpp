/*
 * Makes random ids and secrets, checks their form and hashes secrets, with everything written as
 * lower-case hex. Whatever needs libsodium starts it first through one shared helper; the form
 * checks do without it.
 */
#include "platform/backend/Tokens.h"

#include <sodium.h>

#include <array>
#include <span>
#include <stdexcept>
#include <vector>

namespace nl::tokens {
namespace {

constexpr std::size_t PLAYER_ID_BYTES = 16;
constexpr std::size_t SECRET_BYTES = 32;

void startSodium() {
    // The static runs sodium_init() once even with several threads, and keeps the result: after a
    // failure every later call throws too.
    static const bool started = sodium_init() >= 0;
    if (!started) {
        throw std::runtime_error("there is no source of random numbers");
    }
}

std::string toHex(std::span<const unsigned char> bytes) {
    std::string hex(bytes.size() * 2, '\0');
    // The function also writes a terminating NUL, hence the size plus one; it lands on the
    // string's own terminator.
    sodium_bin2hex(hex.data(), hex.size() + 1, bytes.data(), bytes.size());
    return hex;
}

std::string randomHex(std::size_t size) {
    startSodium();
    std::vector<unsigned char> bytes(size);
    randombytes_buf(bytes.data(), bytes.size());
    return toHex(bytes);
}

bool isHex(std::string_view text, std::size_t bytes) {
    // Two digits per byte, so a player id has exactly 32. Upper case is refused.
    return text.size() == bytes * 2 && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

} // namespace

std::string newPlayerId() {
    return randomHex(PLAYER_ID_BYTES);
}

bool isPlayerId(std::string_view text) {
    return isHex(text, PLAYER_ID_BYTES);
}

std::string newSecret() {
    return randomHex(SECRET_BYTES);
}

bool isSecret(std::string_view text) {
    return isHex(text, SECRET_BYTES);
}

std::string hash(std::string_view secret) {
    startSodium();
    std::array<unsigned char, crypto_generichash_BYTES> digest{};
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(secret.data()),
                       secret.size(), nullptr, 0);
    return toHex(digest);
}

} // namespace nl::tokens
