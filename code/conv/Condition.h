#pragma once

#include <string_view>

namespace nl {

/// The small language that decides which branches run, which things appear, and what music and tint a room takes.
///
/// A text holds one condition a line, and all must hold; a line that cannot be read fails.
///
///     VAR name = value     also !=, and as whole numbers >, <, >= and <=
///     CHAT n               the chat level has reached n
///     SPLIT n              the figure spoken to was given that number; "SPLIT n !" asks the lasting flags instead
///     ITEMOVER id          that item is highlighted on the status page; SKILLOVER likewise, and in a battle's tutorial
///     CLEARED, ALT         as the whole text: the thing spoken to has fired, or has been toggled by the command ALT
class Condition {
public:
    static bool holds(std::string_view text);

    static bool isInParty(std::string_view character);
    static bool leadsParty(std::string_view character);
};

} // namespace nl
