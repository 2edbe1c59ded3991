#pragma once

#include <curl/curl.h>

namespace nl {

/// The part of libcurl that the save client and the save service use. It is loaded when first needed, so that a game
/// without a save server neither waits at its start for the library, and all that comes with it, nor keeps it in mind.
struct CurlLibrary {
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_easy_setopt) easySetopt;
    decltype(&curl_easy_perform) easyPerform;
    decltype(&curl_easy_getinfo) easyGetinfo;
    decltype(&curl_easy_header) easyHeader;
    decltype(&curl_easy_strerror) easyStrerror;
    decltype(&curl_slist_append) slistAppend;
    decltype(&curl_slist_free_all) slistFreeAll;
    decltype(&curl_url) url;
    decltype(&curl_url_set) urlSet;
    decltype(&curl_url_get) urlGet;
    decltype(&curl_url_cleanup) urlCleanup;
    decltype(&curl_free) free;

    /// Loads and starts the library the first time. Throws std::runtime_error when it cannot.
    static const CurlLibrary& get();
};

} // namespace nl
