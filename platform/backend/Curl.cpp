/*
 * Wraps libcurl's C handles in owners that free them, calling the library through the
 * `CurlLibrary` table. URLs are taken apart by libcurl's own parser, so the checks made here see
 * the same host as the transfer does.
 */
#include "platform/backend/Curl.h"

#include <arpa/inet.h>

#include <stdexcept>

namespace nl {
namespace {

constexpr unsigned LOOPBACK_NETWORK = 127;

bool isLoopback(const std::string& host) {
    std::array<unsigned char, 4> address{};
    if (inet_pton(AF_INET, host.c_str(), address.data()) == 1) {
        return address[0] == LOOPBACK_NETWORK;
    }
    return host == "localhost" || host == "[::1]";
}

std::string partOf(const CurlLibrary& curl, CURLU* url, CURLUPart which) {
    char* part = nullptr;
    curl.urlGet(url, which, &part, 0);
    // libcurl allocates the part, so its own `free` must release it, after the text was copied
    // into the result. A part that is absent stays null and gives an empty string.
    const std::unique_ptr<char, decltype(&curl_free)> owner(part, curl.free);
    return part != nullptr ? part : "";
}

CURL* newHandle(const CurlLibrary& curl) {
    CURL* handle = curl.easyInit();
    if (handle == nullptr) {
        throw std::runtime_error("libcurl could not be started");
    }
    return handle;
}

} // namespace

std::optional<UrlTarget> UrlTarget::of(const std::string& url) {
    const CurlLibrary& curl = CurlLibrary::get();
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl.url(), curl.urlCleanup);
    if (curl.urlSet(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        return std::nullopt;
    }
    return UrlTarget{.scheme = partOf(curl, parsed.get(), CURLUPART_SCHEME),
                     .loopback = isLoopback(partOf(curl, parsed.get(), CURLUPART_HOST))};
}

bool isSafeWebUrl(const std::string& url) {
    const auto target = UrlTarget::of(url);
    // With https any host will do; http needs a loopback host, and any other scheme is refused.
    return target && (target->scheme == "https" || (target->scheme == "http" && target->loopback));
}

std::string baseUrl(std::string url) {
    // For "a//" this erases from index 1. A text of slashes alone finds nothing, and `npos` + 1
    // wraps to 0, which erases it all.
    url.erase(url.find_last_not_of('/') + 1);
    return url;
}

// `handle_` is declared last, so it is destroyed first, while the error buffer and lists that it
// points to still exist.
Curl::Curl(const std::string& url) : curl_(CurlLibrary::get()), handle_(newHandle(curl_), curl_.easyCleanup) {
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_ERRORBUFFER, errorText_.data());
    set(CURLOPT_NOSIGNAL, 1L);
    if (const auto target = UrlTarget::of(url); target && target->loopback) {
        set(CURLOPT_PROXY, ""); // A proxy from the environment would carry plain text off the machine.
    }
}

void Curl::setList(CURLoption option, const std::vector<std::string>& lines) {
    curl_slist* list = nullptr;
    for (const std::string& line : lines) {
        list = curl_.slistAppend(list, line.c_str());
    }
    // libcurl keeps only the pointer to a list, so `lists_` must own it as long as the handle
    // lives.
    lists_.emplace_back(list, curl_.slistFreeAll);
    set(option, list);
}

bool Curl::perform() {
    result_ = curl_.easyPerform(handle_.get());
    return result_ == CURLE_OK;
}

std::string Curl::error() const {
    // The buffer has the details of this transfer, but libcurl does not fill it for each error;
    // the general text for the code stands in.
    return errorText_[0] != '\0' ? errorText_.data() : curl_.easyStrerror(result_);
}

int Curl::status() const {
    long status = 0;
    curl_.easyGetinfo(handle_.get(), CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
}

std::string Curl::header(const char* name) const {
    curl_header* found = nullptr;
    // Index 0 takes the first header of that name, and -1 the last request, so after redirects the
    // final response answers.
    return curl_.easyHeader(handle_.get(), name, 0, CURLH_HEADER, -1, &found) == CURLHE_OK ? found->value : "";
}

} // namespace nl
