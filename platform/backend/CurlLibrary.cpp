/*
 * Fills a table of libcurl's functions at run time, so the program starts without linking to the
 * library. `get` loads it on first use and returns the same table from then on.
 */
#include "platform/backend/CurlLibrary.h"

#include <dlfcn.h>
#include <fmt/core.h>

#include <stdexcept>

namespace nl {
namespace {

constexpr const char* LIBRARY = "libcurl.so.4";

CurlLibrary load() {
    // Never closed: what it has started stays in use until the program ends.
    void* library = dlopen(LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        throw std::runtime_error(fmt::format("libcurl cannot be loaded: {}", dlerror()));
    }
    // The type of each pointer comes from the field it fills, declared from curl's own header, so
    // a call through it is checked like a direct one. A name that is not found stops the load, so
    // no field is left null.
    const auto find = [library]<class Function>(Function& into, const char* name) {
        void* found = dlsym(library, name);
        if (found == nullptr) {
            throw std::runtime_error(fmt::format("{} lacks {}", LIBRARY, name));
        }
        into = reinterpret_cast<Function>(found);
    };
    CurlLibrary curl{};
    find(curl.easyInit, "curl_easy_init");
    find(curl.easyCleanup, "curl_easy_cleanup");
    find(curl.easySetopt, "curl_easy_setopt");
    find(curl.easyPerform, "curl_easy_perform");
    find(curl.easyGetinfo, "curl_easy_getinfo");
    find(curl.easyHeader, "curl_easy_header");
    find(curl.easyStrerror, "curl_easy_strerror");
    find(curl.slistAppend, "curl_slist_append");
    find(curl.slistFreeAll, "curl_slist_free_all");
    find(curl.url, "curl_url");
    find(curl.urlSet, "curl_url_set");
    find(curl.urlGet, "curl_url_get");
    find(curl.urlCleanup, "curl_url_cleanup");
    find(curl.free, "curl_free");

    // Needed just once, so it stays out of the table. It must run before any other libcurl
    // function is called.
    decltype(&curl_global_init) globalInit = nullptr;
    find(globalInit, "curl_global_init");
    if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        throw std::runtime_error("libcurl could not be started");
    }
    return curl;
}

} // namespace

const CurlLibrary& CurlLibrary::get() {
    // Threads that arrive together wait for one load. If it throws, nothing is kept and the next
    // call tries again.
    static const CurlLibrary CURL = load();
    return CURL;
}

} // namespace nl
