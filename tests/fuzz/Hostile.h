#pragma once

#include <string>

/// Values that break careless readers.
namespace nl::hostile {

/// Written as a number would be, though not always one.
std::string number();
std::string text();

/// The text with one of its words or numbers changed, dropped or doubled.
std::string variantOf(std::string original);

/// The bytes with a few of them changed, cut out or repeated.
std::string damaged(std::string bytes);

} // namespace nl::hostile
