/*
 * Answers the HTTP requests of devices, and of people who open a log-in link, from a store. A
 * check before routing turns down bodies without a sound length; then the route's method finds out
 * who asks, validates path, headers and body, and calls the store. Methods refuse by throwing a
 * Refusal, which the exception handler turns into a JSON error. Logging in takes several requests:
 * one queues a mail, the page behind its link confirms it, and a later log-in request is answered
 * with the player.
 */
#include "server/Endpoints.h"

#include "platform/backend/Curl.h"
#include "platform/backend/Tokens.h"
#include "platform/runtime/Log.h"
#include "server/LoginTexts.h"
#include "server/RequestHead.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace nl {
namespace {

using namespace protocol;

constexpr auto JSON = "application/json";
constexpr auto HTML = "text/html; charset=utf-8";
// The blank at the end belongs to the prefix, so that cutting off its length leaves the bare
// secret.
constexpr std::string_view BEARER = "Bearer ";
// Log-in bodies hold little more than an address, so they get a tighter limit than the server-wide
// one, which is sized for entities.
constexpr std::size_t MAX_LOGIN_BYTES = 4096;

/// Thrown by an endpoint to turn the request down.
struct Refusal {
    Status status;
    // Only the pointer is kept while the exception travels, so this must be a string literal or
    // something else that lives as long.
    const char* reason;
};

// Without a body the answer is an empty JSON object, so that a client can parse a plain success
// too.
void reply(httplib::Response& response, Status status, const nlohmann::json& body = nlohmann::json::object()) {
    response.status = status;
    response.set_content(body.dump(), JSON);
}

void refuse(httplib::Response& response, const Refusal& refusal) {
    reply(response, refusal.status, {{"error", refusal.reason}});
}

void showPage(httplib::Response& response, Status status, const std::string& page) {
    response.status = status;
    response.set_content(page, HTML);
}

// A Refusal is no std::exception and carries words meant for the client. Other errors are logged
// in full, while the client gets only a general sentence, so that inner details stay on the
// server. Headers that a method set before it threw remain on the response.
void answerException(const httplib::Request& /*request*/, httplib::Response& response, std::exception_ptr thrown) {
    try {
        std::rethrow_exception(std::move(thrown));
    } catch (const Refusal& refusal) {
        refuse(response, refusal);
    } catch (const std::exception& error) {
        Log::error("A request failed: {}", error.what());
        refuse(response, {SERVER_ERROR, "the server could not do that"});
    }
}

/// One length, in plain digits. The library would take the first of several, and read a signed or garbled one as 0.
bool hasSoundLength(const httplib::Request& request) {
    const std::size_t count = request.get_header_value_count("Content-Length");
    // No length at all is sound here; whether the request needs one is for the caller to decide.
    if (count == 0) {
        return true;
    }
    const std::string length = request.get_header_value("Content-Length");
    return count == 1 && !length.empty() && std::ranges::all_of(length, [](char c) { return c >= '0' && c <= '9'; }) &&
           parseCount(length);
}

/// The size limit holds only for a body of a stated length that is not unpacked, so no other kind is read at all.
httplib::Server::HandlerResponse refuseUnboundedBody(const httplib::Request& request, httplib::Response& response) {
    const bool hasBody = request.method != "GET" && request.method != "HEAD" && request.method != "DELETE";
    if (!hasSoundLength(request)) {
        refuse(response, {BAD_REQUEST, "the body needs one Content-Length in digits"});
    } else if (request.has_header("Transfer-Encoding") || (hasBody && !request.has_header("Content-Length"))) {
        refuse(response, {LENGTH_REQUIRED, "the body needs a Content-Length"});
    } else if (request.has_header("Content-Encoding")) {
        refuse(response, {UNSUPPORTED_ENCODING, "the body must not be compressed"});
    } else {
        return httplib::Server::HandlerResponse::Unhandled;
    }
    return httplib::Server::HandlerResponse::Handled;
}

// The library calls this for error answers, including its own, such as an unmatched path, which
// have no body yet. Refusals already carry their reason and must not be overwritten.
void explainBareError(const httplib::Request& /*request*/, httplib::Response& response) {
    if (response.body.empty()) {
        const char* reason = response.status == TOO_LARGE ? "the body is too large" : "the request is not understood";
        response.set_content(nlohmann::json{{"error", reason}}.dump(), JSON);
    }
}

// Fits only routes with the entity pattern, whose three groups are player, type and id. The player
// is not checked here, because `authorize` has by then looked it up in the store.
EntityKey keyOf(const httplib::Request& request) {
    EntityKey key{request.matches[1], request.matches[2], request.matches[3]};
    if (!isName(key.type) || !isName(key.id)) {
        throw Refusal{BAD_REQUEST, "the entity's type or id is not a valid name"};
    }
    return key;
}

// An absent header reads as an empty string, so a missing count and a garbled one are meant to end
// in the same refusal.
WriteOrder orderOf(const httplib::Request& request) {
    const auto count = [&request](const char* header) {
        if (const auto value = parseCount(request.get_header_value(header))) {
            return *value;
        }
        throw Refusal{BAD_REQUEST, "a write needs its sequence, its age and the stamp that it is based on"};
    };
    return {.sequence = count(SEQUENCE_HEADER), .age = count(AGE_HEADER), .basedOn = count(BASED_ON_HEADER)};
}

std::string addressOf(const httplib::Request& request) {
    if (request.body.size() > MAX_LOGIN_BYTES) {
        throw Refusal{TOO_LARGE, "the body is too large"};
    }
    // The last argument turns exceptions off: malformed JSON gives a discarded value, in which
    // nothing is found, just as in an array or a number. All of these thus end in the refusal
    // below and not in a server error.
    const auto body = nlohmann::json::parse(request.body, nullptr, false);
    const auto address = body.find("email");
    if (address == body.end() || !address->is_string() || !isAddress(address->get<std::string>())) {
        throw Refusal{BAD_REQUEST, "that is not a valid e-mail address"};
    }
    return address->get<std::string>();
}

} // namespace

// The mail queue is handed the store, so the store has to be built first, which the order of the
// members ensures. The link's path and parameter name must match the "/confirm" route and what
// `showLink` reads.
Endpoints::Endpoints(const ServiceSettings& settings)
    : settings_(settings), store_(settings.database, settings.guestsPerOrigin),
      mails_(settings.mail, store_, baseUrl(settings.publicUrl) + "/confirm?token=") {}

// The handlers keep a pointer to this object, so it must outlive the server's use of them.
void Endpoints::attachTo(httplib::Server& server) {
    const auto to = [this](void (Endpoints::*endpoint)(const Request&, Response&)) -> httplib::Server::Handler {
        return [this, endpoint](const Request& request, Response& response) { (this->*endpoint)(request, response); };
    };
    // Bounded repeats, because the matcher's stack grows with the text.
    const std::string player = "/v1/players/([^/]{1,200})";
    // A pattern has to match the whole path, so the shorter player route does not catch entity
    // paths. A part of 201 characters matches no route at all.
    const std::string entity = player + "/entities/([^/]{1,200})/([^/]{1,200})";
    server.Put(player, to(&Endpoints::addGuest));
    server.Get(entity, to(&Endpoints::readEntity));
    server.Put(entity, to(&Endpoints::writeEntity));
    // Deleting is a write without fields, so it goes through the same ordering and conflict rules
    // as a PUT.
    server.Delete(entity, to(&Endpoints::writeEntity));
    server.Post(player + "/login", to(&Endpoints::logIn));
    server.Get("/confirm", to(&Endpoints::showLink));
    server.Post("/confirm", to(&Endpoints::confirmLink));

    server.set_payload_max_length(MAX_ENTITY_BYTES);
    server.set_pre_routing_handler(refuseUnboundedBody);
    server.set_exception_handler(answerException);
    // The explicit type picks one of the library's overloads for error handlers.
    server.set_error_handler(httplib::Server::Handler(explainBareError));
    // The confirmation page has its token in its address, hence no-store and no-referrer keep that
    // out of caches and away from other sites. The policy allows just inline styles and a form
    // that posts back to this server.
    server.set_default_headers({
        {"Cache-Control", "no-store"},
        {"Referrer-Policy", "no-referrer"},
        {"X-Content-Type-Options", "nosniff"},
        {"Content-Security-Policy",
         "default-src 'none'; style-src 'unsafe-inline'; form-action 'self'; frame-ancestors 'none'"},
    });
}

// An id or key left empty in the settings is not compared, so such a server takes requests of any
// game. The secret's form is checked before it is hashed, and only the hash is passed on to the
// store.
std::string Endpoints::deviceOf(const Request& request) const {
    const auto matches = [&request](const char* header, const std::string& wanted) {
        return wanted.empty() || request.get_header_value(header) == wanted;
    };
    if (!matches(GAME_ID_HEADER, settings_.gameId) || !matches(GAME_KEY_HEADER, settings_.gameKey)) {
        throw Refusal{FORBIDDEN, "this server is for another game"};
    }
    const std::string authorization = request.get_header_value("Authorization");
    if (!authorization.starts_with(BEARER) || !tokens::isSecret(authorization.substr(BEARER.size()))) {
        throw Refusal{UNAUTHORIZED, "the device's secret is missing or malformed"};
    }
    return tokens::hash(authorization.substr(BEARER.size()));
}

// An unknown device gets UNAUTHORIZED and a known one of another player FORBIDDEN, so a client can
// tell the two apart. The hash is returned to spare callers from working it out again.
std::string Endpoints::authorize(const Request& request) {
    std::string device = deviceOf(request);
    switch (store_.accessOf(request.matches[1], device)) {
    case ServiceStore::Access::UnknownDevice: throw Refusal{UNAUTHORIZED, "the device is not known"};
    case ServiceStore::Access::OtherPlayer: throw Refusal{FORBIDDEN, "that is another player"};
    case ServiceStore::Access::Granted: break;
    }
    return device;
}

std::string Endpoints::originOf(const Request& request) const {
    const std::size_t count = request.get_header_value_count("X-Forwarded-For");
    // The header counts only when the peer itself is the configured proxy; from others it is
    // ignored.
    if (settings_.trustedProxy.empty() || request.remote_addr != settings_.trustedProxy || count == 0) {
        return request.remote_addr;
    }
    // The proxy adds the address that reached it at the end; what stands before that, anyone can write.
    const std::string forwarded = request.get_header_value("X-Forwarded-For", count - 1);
    // From "a, b" this takes " b", and the blank goes next. Without a comma, rfind gives npos,
    // which plus 1 wraps to 0, so the whole text is taken.
    std::string last = forwarded.substr(forwarded.rfind(',') + 1);
    std::erase(last, ' ');
    // What does not read as an address falls back to the peer's, so that junk cannot become an
    // origin of its own. The qualifier is needed because the member of the same name hides the
    // free function.
    return nl::networkOf(last) ? last : request.remote_addr;
}

std::string Endpoints::networkOf(const Request& request) const {
    const std::string origin = originOf(request);
    return nl::networkOf(origin).value_or(origin);
}

void Endpoints::addGuest(const Request& request, Response& response) {
    // Calls `deviceOf` and not `authorize`, since a new guest's device is not yet known to the
    // store.
    const std::string device = deviceOf(request);
    const std::string player = request.matches[1];
    if (!tokens::isPlayerId(player)) {
        throw Refusal{BAD_REQUEST, "that is not a valid player id"};
    }
    switch (store_.addGuest(player, device, networkOf(request))) {
    case ServiceStore::GuestOutcome::Taken: throw Refusal{FORBIDDEN, "that is another player"};
    case ServiceStore::GuestOutcome::TooManyFromOrigin:
        throw Refusal{TOO_MANY_REQUESTS, "too many new players from this network; try again later"};
    case ServiceStore::GuestOutcome::Ready: break;
    }
    reply(response, OK);
}

void Endpoints::readEntity(const Request& request, Response& response) {
    authorize(request);
    const EntityVersion entity = store_.read(keyOf(request));
    // Set before the possible refusal, so that NOT_FOUND carries the stamp too and a client can
    // base its next write on it.
    response.set_header(STAMP_HEADER, std::to_string(entity.stamp));
    if (!entity.fields) {
        throw Refusal{NOT_FOUND, "no such entity"};
    }
    response.set_content(*entity.fields, JSON);
}

void Endpoints::writeEntity(const Request& request, Response& response) {
    const std::string device = authorize(request);
    // No fields stand for a deletion, and the JSON check below is then skipped.
    const auto fields = request.method == "DELETE" ? std::nullopt : std::optional(request.body);
    if (fields && !isEntity(*fields)) {
        throw Refusal{BAD_REQUEST, "an entity must be a JSON object"};
    }
    const auto [outcome, stamp] = store_.write(keyOf(request), fields, device, orderOf(request));
    if (outcome == ServiceStore::WriteOutcome::TooManyEntities) {
        throw Refusal{TOO_MANY_ENTITIES, "the player has too many entities"};
    }
    if (outcome == ServiceStore::WriteOutcome::TooLarge) {
        throw Refusal{TOO_MANY_ENTITIES, "the player's entities take too much room"};
    }
    // A superseded write also gets the stamp, which tells the client what its next attempt has to
    // be based on. The two refusals above leave without one.
    response.set_header(STAMP_HEADER, std::to_string(stamp));
    if (outcome == ServiceStore::WriteOutcome::Superseded) {
        throw Refusal{CONFLICT, "a later write is stored"};
    }
    reply(response, OK);
}

void Endpoints::logIn(const Request& request, Response& response) {
    // Braced initializers run in order, so the device is authorized before the body is parsed.
    const LoginRequest login{.device = authorize(request),
                             .player = request.matches[1],
                             .address = addressOf(request),
                             .origin = networkOf(request)};
    // A client repeats the same request until this gives a player. A failed mail is reported
    // before a new one is queued; as that report is given once, the request after it can queue
    // another mail.
    if (const auto player = store_.completeLogin(login)) {
        reply(response, OK, {{"player", *player}});
    } else if (tellFailedMail(login)) {
        throw Refusal{MAIL_FAILED, "the mail could not be sent"};
    } else {
        mailLink(login);
        reply(response, MAIL_SENT, {{"status", "confirmation mail sent"}});
    }
}

void Endpoints::mailLink(const LoginRequest& login) {
    // The link itself is made as its mail goes; until then the row is known by a name that no one holds.
    switch (store_.addLink(tokens::hash(tokens::newSecret()), login)) {
    case ServiceStore::LinkOutcome::TooManyMails:
        throw Refusal{TOO_MANY_REQUESTS, "too many log-in mails; try again later"};
    case ServiceStore::LinkOutcome::QueueFull:
        throw Refusal{TOO_MANY_REQUESTS, "too many log-in mails wait to be sent; try again later"};
    case ServiceStore::LinkOutcome::Queued: break;
    }
    // Reached only when the link was queued, as the refusals above throw.
    mails_.wake();
}

bool Endpoints::tellFailedMail(const LoginRequest& login) {
    return store_.takeFailure(login.device, login.address);
}

// Opening the link merely asks; confirming takes the POST from the page's form. Programs that
// fetch links in mails ahead of the reader therefore do not complete a log-in.
void Endpoints::showLink(const Request& request, Response& response) {
    const std::string token = request.get_param_value("token");
    if (const auto address = store_.addressOfLink(tokens::hash(token))) {
        showPage(response, OK, loginTexts::questionPage(*address, token));
    } else {
        showPage(response, GONE, loginTexts::deadLinkPage());
    }
}

void Endpoints::confirmLink(const Request& request, Response& response) {
    // The store is asked by the token's hash, as in `showLink`. A link may die between the
    // question and the answer, so this has to handle a dead one again.
    if (store_.confirmLink(tokens::hash(request.get_param_value("token")))) {
        showPage(response, OK, loginTexts::confirmedPage());
    } else {
        showPage(response, GONE, loginTexts::deadLinkPage());
    }
}

} // namespace nl
