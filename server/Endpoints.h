#pragma once

#include "server/MailQueue.h"
#include "server/Service.h"
#include "server/ServiceStore.h"

namespace httplib {
struct Request;
struct Response;
} // namespace httplib

namespace nl {

/// What the service answers to each request; docs/server.md lists them.
class Endpoints {
public:
    explicit Endpoints(const ServiceSettings& settings);

    void attachTo(httplib::Server& server);

private:
    using Request = httplib::Request;
    using Response = httplib::Response;

    void addGuest(const Request& request, Response& response);
    void readEntity(const Request& request, Response& response);
    void writeEntity(const Request& request, Response& response);
    void logIn(const Request& request, Response& response);
    void showLink(const Request& request, Response& response);
    void confirmLink(const Request& request, Response& response);

    /// The hash of the secret that came with the request.
    std::string deviceOf(const Request& request) const;
    /// `deviceOf`, refusing a device that may not act for the player in the request's path.
    std::string authorize(const Request& request);
    /// Where on the network the request comes from: its peer's address, or what the trusted proxy says.
    std::string originOf(const Request& request) const;
    /// The network of `originOf`, in which an IPv6 /64 counts as one: what the limits on strangers count.
    std::string networkOf(const Request& request) const;
    void mailLink(const LoginRequest& login);
    /// Whether the latest mail for this device and address failed; the answer is given once.
    bool tellFailedMail(const LoginRequest& login);

    ServiceSettings settings_;
    ServiceStore store_;
    MailQueue mails_; // Last, as it calls back into the rest.
};

} // namespace nl
