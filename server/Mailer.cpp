/*
 * Checks the mail settings once, then composes each mail and hands it to libcurl over SMTP. send()
 * sets up a transfer of its own for each mail, and libcurl calls back into feed() for the
 * message's bytes and into checkAborted() to learn whether to stop. Threads that send at the same
 * time share only the settings, which stay as they were built, and the atomic flag that abort()
 * raises.
 */
#include "server/Mailer.h"

#include "platform/backend/Curl.h"
#include "platform/backend/Protocol.h"
#include "platform/backend/Tokens.h"
#include "platform/runtime/Log.h"

#include <fmt/chrono.h>

#include <ctime>
#include <stdexcept>

namespace nl {
namespace {

// Bounds the whole transfer, connecting included, so that a silent mail server cannot hold a
// sending thread for longer.
constexpr long TIMEOUT_SECONDS = 20;

// libcurl's read callback. It moves the view past what it copied, so the next call goes on from
// there; once the view is empty it returns 0, which tells libcurl that the message is complete.
std::size_t feed(char* buffer, std::size_t size, std::size_t count, void* source) {
    auto& rest = *static_cast<std::string_view*>(source);
    const std::size_t copied = rest.copy(buffer, size * count);
    rest.remove_prefix(copied);
    return copied;
}

// libcurl's progress callback: any result but 0 makes it end the transfer with an error.
int checkAborted(void* aborted, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(aborted)->load() ? 1 : 0;
}

// SMTP ends lines with CR LF. The text must come with bare line feeds, since a "\r\n" in it would
// turn into "\r\r\n".
std::string withMailLineEnds(std::string_view text) {
    std::string converted;
    for (const char c : text) {
        if (c == '\n') {
            converted += '\r';
        }
        converted += c;
    }
    return converted;
}

} // namespace

Mailer::Mailer(MailSettings settings) : settings_(std::move(settings)) {
    const auto target = UrlTarget::of(settings_.smtpUrl);
    if (!target || (target->scheme != "smtp" && target->scheme != "smtps")) {
        throw std::runtime_error("the mail server's address must begin with smtp:// or smtps://");
    }
    // compose() writes this address into the headers and takes the domain of the Message-ID from
    // what follows its "@".
    if (!protocol::isAddress(settings_.from)) {
        throw std::runtime_error("the sender must be a plain e-mail address");
    }
    loopback_ = target->loopback;
}

std::string Mailer::compose(const std::string& to, const std::string& subject, const std::string& text) const {
    const std::string domain = settings_.from.substr(settings_.from.find('@') + 1);
    return withMailLineEnds(fmt::format("Date: {:%a, %d %b %Y %H:%M:%S} +0000\n"
                                        "From: Nightloom <{}>\n"
                                        "To: <{}>\n"
                                        "Message-ID: <{}@{}>\n"
                                        "Subject: {}\n"
                                        "MIME-Version: 1.0\n"
                                        "Content-Type: text/plain; charset=utf-8\n"
                                        "\n"
                                        "{}",
                                        fmt::gmtime(std::time(nullptr)), settings_.from, to, tokens::newSecret(),
                                        domain, subject, text));
}

bool Mailer::send(const std::string& to, const std::string& subject, const std::string& text) const {
    const std::string message = compose(to, subject, text);
    // feed() shortens this view while `message` keeps the bytes, so both must live until perform()
    // returns.
    std::string_view unsent = message;

    Curl curl(settings_.smtpUrl);
    // CURLUSESSL_ALL makes the transfer fail when the server offers no TLS, rather than go on in
    // the clear. Only a server on this machine is spoken to without that demand.
    curl.set(CURLOPT_USE_SSL, static_cast<long>(loopback_ ? CURLUSESSL_NONE : CURLUSESSL_ALL));
    if (!settings_.user.empty()) {
        curl.set(CURLOPT_USERNAME, settings_.user.c_str());
        curl.set(CURLOPT_PASSWORD, settings_.password.c_str());
    }
    curl.set(CURLOPT_MAIL_FROM, settings_.from.c_str());
    curl.setList(CURLOPT_MAIL_RCPT, {to});
    curl.set(CURLOPT_UPLOAD, 1L);
    curl.set(CURLOPT_READFUNCTION, feed);
    curl.set(CURLOPT_READDATA, &unsent);
    curl.set(CURLOPT_TIMEOUT, TIMEOUT_SECONDS);
    curl.set(CURLOPT_XFERINFOFUNCTION, checkAborted);
    curl.set(CURLOPT_XFERINFODATA, &aborted_);
    // libcurl leaves the progress callback uncalled unless this is switched off, and abort() would
    // then have no effect on a running transfer.
    curl.set(CURLOPT_NOPROGRESS, 0L);
    if (!curl.perform()) {
        Log::error("A mail could not be sent: {}", curl.error());
        return false;
    }
    return true;
}

} // namespace nl
