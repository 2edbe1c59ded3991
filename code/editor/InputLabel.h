#pragma once

#include "platform/display/Container.h"

#include <functional>

namespace nl {

class TextField;

/// A text entry with its caption to the left. It knows where its text belongs, and puts it there on `commit`.
///
/// Every entry takes line breaks, even one that shows a single line: the game's texts may hold them anywhere.
class InputLabel : public Container {
public:
    using Store = std::function<void(const std::string&)>;

    /// The height of an entry that shows one line.
    static constexpr double HEIGHT = 12;

    /// A `hollow` entry draws no box.
    InputLabel(std::string_view caption, std::string_view initial, const Rect& area, Store store, bool hollow = false);
    /// These edit a value in place, which must outlive the entry's last commit. What is no number counts as 0.
    InputLabel(std::string_view caption, std::string& value, const Rect& area, bool hollow = false);
    InputLabel(std::string_view caption, int& value, const Rect& area);

    std::string text() const;
    void setText(std::string_view text);
    void commit() const { store_(text()); }

    /// Gives it the keyboard.
    void focus() const;
    /// From now on it lets touches through, as it must while something lies over it.
    void lock();

private:
    Store store_;
    std::shared_ptr<TextField> field_;
};

} // namespace nl
