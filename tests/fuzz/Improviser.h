#pragma once

#include <string>
#include <vector>

namespace nl {

struct XmlElement;

/// Rewrites an episode's conversations as a reckless author would: commands that are each well formed, in an order and
/// in places where they make no sense.
class Improviser {
public:
    static void rewrite(XmlElement& episode);

private:
    void noteNames(const XmlElement& element);
    XmlElement node() const;
    std::string commandLine() const;

    std::vector<std::string> people_{"PC", "this"};
    std::vector<std::string> waypoints_;
    std::vector<std::string> conversations_;
    std::vector<std::string> groups_{"none"};
    std::vector<std::string> speakers_{""};
};

} // namespace nl
