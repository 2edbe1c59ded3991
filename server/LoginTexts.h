#pragma once

#include <string>

/// What the player reads while logging in: the mail and the pages that its link leads to.
namespace nl::loginTexts {

constexpr auto MAIL_SUBJECT = "Confirm your Nightloom log-in";
std::string mail(const std::string& linkUrl);

/// Its one button posts the token back. Opening the link alone confirms nothing, since mail scanners open links.
std::string questionPage(const std::string& address, const std::string& token);
std::string confirmedPage();
std::string deadLinkPage();

} // namespace nl::loginTexts
