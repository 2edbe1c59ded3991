#pragma once

#include <string>
#include <string_view>

namespace nl {

/// Unguessable identifiers and secrets, in lower-case hexadecimal.
namespace tokens {

std::string newPlayerId();
bool isPlayerId(std::string_view text);

std::string newSecret();
bool isSecret(std::string_view text);

/// The form in which the server keeps a secret. Secrets are random and long, so a fast hash is enough.
std::string hash(std::string_view secret);

} // namespace tokens
} // namespace nl
