#pragma once

#include "platform/backend/CurlLibrary.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace nl {

/// Where a URL leads.
struct UrlTarget {
    std::string scheme;
    bool loopback = false;

    /// None when the text is no absolute URL.
    static std::optional<UrlTarget> of(const std::string& url);
};

/// Whether secrets may be sent to the URL: it is https, or plain http that never leaves this machine.
bool isSafeWebUrl(const std::string& url);

/// The URL without the slashes at its end, ready for a path to be added.
std::string baseUrl(std::string url);

/// One libcurl transfer, with everything that it borrows.
class Curl {
public:
    /// Throws std::runtime_error when libcurl cannot be loaded or started.
    explicit Curl(const std::string& url);
    Curl(const Curl&) = delete;
    Curl& operator=(const Curl&) = delete;

    template <class Value>
    void set(CURLoption option, Value value) {
        curl_.easySetopt(handle_.get(), option, value);
    }
    void setList(CURLoption option, const std::vector<std::string>& lines);

    /// False when the transfer failed; `error` then says why.
    bool perform();
    std::string error() const;

    int status() const;
    /// A header of the response; empty when there is none.
    std::string header(const char* name) const;

private:
    using List = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

    const CurlLibrary& curl_;
    std::vector<List> lists_;
    std::array<char, CURL_ERROR_SIZE> errorText_{};
    CURLcode result_ = CURLE_OK;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_;
};

} // namespace nl
