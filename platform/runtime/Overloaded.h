#pragma once

namespace nl {

/// One visitor of a variant made of a lambda for each of its types.
template <typename... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
template <typename... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

} // namespace nl
