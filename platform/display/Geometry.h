#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace nl {

/// A colour as 0xRRGGBB.
using Rgb = std::uint32_t;
constexpr Rgb WHITE = 0xFFFFFF;

struct Point {
    double x = 0;
    double y = 0;

    double length() const { return std::hypot(x, y); }

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr bool operator==(Point, Point) = default;
};

/// An upright rectangle. Its left and top edges are inside it, its right and bottom edges are not.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static constexpr Rect between(double left, double top, double right, double bottom) {
        return {left, top, right - left, bottom - top};
    }

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    /// Also when a side is not a number.
    constexpr bool empty() const { return !(width > 0 && height > 0); }
    constexpr bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    /// Reaches `by` further on every side.
    constexpr Rect grown(double by) const { return between(x - by, y - by, right() + by, bottom() + by); }

    /// The smallest rectangle that holds both; an empty one counts for nothing.
    constexpr Rect united(const Rect& other) const {
        if (empty() || other.empty()) {
            return empty() ? other : *this;
        }
        return between(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                       std::max(bottom(), other.bottom()));
    }

    constexpr Rect intersected(const Rect& other) const {
        const Rect shared = between(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                                    std::min(bottom(), other.bottom()));
        return shared.empty() ? Rect{} : shared;
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// An affine map of the plane: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Transform {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    /// Scales, then turns clockwise by `radians`, then moves to `position`.
    static Transform of(Point position, double scaleX = 1, double scaleY = 1, double radians = 0) {
        const double cosine = radians == 0 ? 1 : std::cos(radians);
        const double sine = radians == 0 ? 0 : std::sin(radians);
        return {cosine * scaleX, sine * scaleX, -sine * scaleY, cosine * scaleY, position.x, position.y};
    }

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The upright rectangle around the mapped one.
    constexpr Rect apply(const Rect& rect) const {
        const Point centre = apply(rect.centre());
        const double width = std::max(a, -a) * rect.width + std::max(c, -c) * rect.height;
        const double height = std::max(b, -b) * rect.width + std::max(d, -d) * rect.height;
        return {centre.x - width / 2, centre.y - height / 2, width, height};
    }

    /// The way back. A map that flattens the plane has none, and gives points that no rectangle contains.
    Transform inverse() const {
        const double k = a * d == b * c ? NAN : 1 / (a * d - b * c);
        return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
    }

    /// `inner` first, then `outer`.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        const Point origin = outer.apply(Point{inner.tx, inner.ty});
        return {outer.a * inner.a + outer.c * inner.b,
                outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d,
                outer.b * inner.c + outer.d * inner.d,
                origin.x,
                origin.y};
    }
};

} // namespace nl
