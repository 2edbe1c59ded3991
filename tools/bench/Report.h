#pragma once

#include <string>
#include <string_view>

namespace nl {

/// Prints figures beside their targets as they come.
class Report {
public:
    struct Figure {
        std::string_view what;
        double measured;
        double atMost;
        std::string_view unit;
        /// How it was taken, or what it is made of.
        std::string note;
    };

    static void heading(std::string_view title);
    void add(const Figure& figure);

    bool allMet() const { return allMet_; }

private:
    bool allMet_ = true;
};

} // namespace nl
