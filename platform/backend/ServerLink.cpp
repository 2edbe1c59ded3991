/*
 * Turns each call into one blocking HTTP exchange and hands back its status, body and stamp. The
 * public requests build a Request and pass it to send(), which adds the introduction of an unknown
 * guest around transfer(), where curl is set up and run. Network failures come back as a reply
 * with status 0 and the reason in the body. The abort flag is the one thing shared with other
 * threads; once set it stays set, and it is looked at both before and during a transfer.
 */
#include "platform/backend/ServerLink.h"

#include "platform/backend/Curl.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace nl {
namespace {

constexpr long CONNECT_TIMEOUT_SECONDS = 4;
constexpr std::chrono::seconds LOGIN_TIMEOUT{30}; // The server answers only after the mail has gone.
constexpr std::size_t MAX_LOGGED_BODY = 200;

std::size_t collect(char* bytes, std::size_t /*size*/, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Returning fewer bytes than were offered makes curl fail the transfer, so an oversized answer
    // ends as "not reached" and is never handed on cut short.
    if (body.size() + count > protocol::MAX_ENTITY_BYTES) {
        return 0;
    }
    body.append(bytes, count);
    return count;
}

// A result other than 0 tells curl to break off the transfer.
int checkAborted(void* aborted, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(aborted)->load() ? 1 : 0;
}

template <class Value>
std::string headerLine(const char* name, const Value& value) {
    return fmt::format("{}: {}", name, value);
}

std::string pathOf(const EntityKey& key) {
    // Type and id go in unescaped, which relies on their being names in the sense of
    // protocol::isName.
    return fmt::format("/entities/{}/{}", key.type, key.id);
}

} // namespace

std::string ServerLink::Reply::describe() const {
    if (!reached()) {
        return body;
    }
    std::string excerpt = body.substr(0, MAX_LOGGED_BODY);
    // Line breaks and bytes outside printable ASCII become spaces, so that a foreign body cannot
    // break the log's line or add lines of its own.
    std::ranges::replace_if(
        excerpt, [](char c) { return c < ' ' || c > '~'; }, ' ');
    return fmt::format("status {} {}", status, excerpt);
}

ServerLink::ServerLink(BackendSettings settings, DeviceIdentity identity)
    : settings_(std::move(settings)), identity_(std::move(identity)) {
    // Every transfer carries the device's secret in a header, so the address is checked before any
    // request can be made.
    if (!isSafeWebUrl(settings_.serverUrl)) {
        throw std::runtime_error(fmt::format(
            "{}: the save server's address must begin with https:// (or http:// on loopback)", settings_.serverUrl));
    }
}

ServerLink::Reply ServerLink::get(const EntityKey& key) {
    return send({.method = "GET", .player = key.player, .path = pathOf(key)});
}

ServerLink::Reply ServerLink::put(const EntityKey& key, const LocalEntity& entity) {
    return send({.method = entity.fields ? "PUT" : "DELETE",
                 .player = key.player,
                 .path = pathOf(key),
                 .headers = {headerLine(protocol::SEQUENCE_HEADER, entity.order.sequence),
                             headerLine(protocol::AGE_HEADER, entity.order.age),
                             headerLine(protocol::BASED_ON_HEADER, entity.order.basedOn)},
                 .body = entity.fields.value_or("")});
}

ServerLink::Reply ServerLink::logIn(const std::string& player, const std::string& address) {
    const nlohmann::json body = {{"email", address}};
    return send({.method = "POST",
                 .player = player,
                 .path = "/login",
                 .body = body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                 .timeout = LOGIN_TIMEOUT});
}

/// A guest is made on the device, with no network, and introduced to the server the first time it is not known there.
ServerLink::Reply ServerLink::send(const Request& request) {
    Reply reply = transfer(request);
    // Only the guest can be introduced this way; for a logged-in player the 401 goes back to the
    // caller.
    if (reply.status != protocol::UNAUTHORIZED || request.player != identity_.guestId) {
        return reply;
    }
    reply = transfer({.method = "PUT", .player = request.player});
    // The request is repeated once at most. If the introduction fails, the caller sees that reply
    // and not the first 401.
    return reply.status == protocol::OK ? transfer(request) : reply;
}

ServerLink::Reply ServerLink::transfer(const Request& request) {
    if (aborted_) {
        return {.body = "the game is closing"};
    }
    std::vector<std::string> headers = request.headers;
    headers.insert(headers.end(), {"Authorization: Bearer " + identity_.secret, "Content-Type: application/json",
                                   headerLine(protocol::GAME_ID_HEADER, settings_.gameId),
                                   headerLine(protocol::GAME_KEY_HEADER, settings_.gameKey)});
    Reply reply;
    Curl curl(fmt::format("{}/v1/players/{}{}", baseUrl(settings_.serverUrl), request.player, request.path));
    curl.setList(CURLOPT_HTTPHEADER, headers);
    curl.set(CURLOPT_CUSTOMREQUEST, request.method);
    if (std::string_view(request.method) != "GET") {
        // Setting a body makes curl choose POST, and the custom method above puts PUT or DELETE in
        // its place. The size is given so that curl need not look for a terminator. Curl does not
        // copy the bytes, so the request must outlive perform().
        curl.set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        curl.set(CURLOPT_POSTFIELDS, request.body.data());
    }
    if (!settings_.authorities.empty()) {
        curl.set(CURLOPT_CAINFO, settings_.authorities.c_str());
    }
    curl.set(CURLOPT_CONNECTTIMEOUT, CONNECT_TIMEOUT_SECONDS);
    curl.set(CURLOPT_TIMEOUT, static_cast<long>(request.timeout.count()));
    curl.set(CURLOPT_WRITEFUNCTION, collect);
    curl.set(CURLOPT_WRITEDATA, &reply.body);
    curl.set(CURLOPT_XFERINFOFUNCTION, checkAborted);
    curl.set(CURLOPT_XFERINFODATA, &aborted_);
    // Curl calls the progress function, and with it the abort check, only when this is switched
    // off.
    curl.set(CURLOPT_NOPROGRESS, 0L);
    if (!curl.perform()) {
        // A fresh reply drops whatever part of the body had arrived.
        return {.body = curl.error()};
    }
    reply.status = curl.status();
    // A malformed stamp counts as none, and the replicator then treats the answer as not the
    // service's own.
    reply.stamp = protocol::parseCount(curl.header(protocol::STAMP_HEADER));
    return reply;
}

} // namespace nl
