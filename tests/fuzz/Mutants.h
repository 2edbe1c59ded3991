#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace nl {

struct XmlElement;

/// The text of a document with some faults in it. Most keep it well formed, so that they reach the code behind the
/// parser: hostile values, values in the wrong place, and parts dropped, repeated, moved or nested deeply.
std::string mutantOf(XmlElement document);
std::string mutantOf(nlohmann::json document);

} // namespace nl
