/*
 * Builds the texts of the e-mail log-in: the mail itself and the HTML pages behind its link. The
 * three page functions hand a heading and a body to page(), which sets them into one shared frame.
 * Values from outside go through escaped() before they enter the markup. The functions keep no
 * state, so they can be called in any order.
 */
#include "server/LoginTexts.h"

#include "server/ServiceStore.h"

#include <fmt/core.h>

namespace nl::loginTexts {
namespace {

constexpr auto STYLE = "body{font:18px/1.5 sans-serif;max-width:28em;margin:12vh auto;padding:0 1em;"
                       "background:#1a1816;color:#f3e6d4;overflow-wrap:anywhere}"
                       "button{font:inherit;padding:.6em 1.6em;border:0;border-radius:.3em;background:#edb792}";

// Replaces the five characters that could end a text or an attribute value with numeric
// references, so that "<" becomes "&#60;". All five are ASCII, and the bytes of a longer UTF-8
// character pass through unchanged.
std::string escaped(const std::string& text) {
    std::string html;
    for (const char c : text) {
        const bool special = std::string_view("&<>\"'").find(c) != std::string_view::npos;
        html += special ? fmt::format("&#{};", static_cast<int>(c)) : std::string(1, c);
    }
    return html;
}

// Inserts `heading` and `body` as they are, so a caller must escape what it did not write itself.
// STYLE goes in as an argument because its braces would be read as fields in the format string.
std::string page(const std::string& heading, const std::string& body) {
    return fmt::format("<!doctype html>\n<html lang=\"en\"><meta charset=\"utf-8\">"
                       "<meta name=\"viewport\" content=\"width=device-width\">"
                       "<title>Nightloom</title><style>{}</style>\n<h1>{}</h1>\n{}\n</html>\n",
                       STYLE, heading, body);
}

} // namespace

std::string mail(const std::string& linkUrl) {
    return fmt::format("Someone asked to log in to Nightloom with this address.\n"
                       "If that was you, open this link and confirm:\n\n"
                       "{}\n\n"
                       "The link works once, within {} minutes.\n"
                       "If it was not you, ignore this mail and nothing will happen.\n",
                       linkUrl, ServiceStore::LINK_LIFETIME.count());
}

std::string questionPage(const std::string& address, const std::string& token) {
    return page("Log in to Nightloom?",
                fmt::format("<p>This lets the device that asked load and change the saves of <b>{}</b>. "
                            "Confirm only if you have just asked for it yourself.</p>\n"
                            "<form method=\"post\" action=\"confirm\">"
                            "<input type=\"hidden\" name=\"token\" value=\"{}\"><button>Confirm</button></form>",
                            escaped(address), escaped(token)));
}

std::string confirmedPage() {
    return page("Confirmed", "<p>Go back to the game and tap the button there to finish logging in.</p>");
}

std::string deadLinkPage() {
    return page("This link no longer works", "<p>It has been used or has expired. The game can send a new one.</p>");
}

} // namespace nl::loginTexts
