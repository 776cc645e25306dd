// Points and rectangles in character cells; a rectangle's right and bottom are exclusive.
#pragma once

#include <algorithm>

namespace vantrel::ui {

// Cell arithmetic for placing and clipping views, where a Rect is two Points stored as given, so
// width and height are plain differences and an inverted rectangle is possible.
struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
    Point operator+(Point o) const { return {x + o.x, y + o.y}; }
    Point operator-(Point o) const { return {x - o.x, y - o.y}; }
};

struct Rect {
    Point a;  // top-left, inclusive
    Point b;  // bottom-right, exclusive

    Rect() = default;
    Rect(int left, int top, int right, int bottom) : a{left, top}, b{right, bottom} {}
    Rect(Point topLeft, Point bottomRight) : a(topLeft), b(bottomRight) {}

    int width() const { return b.x - a.x; }
    int height() const { return b.y - a.y; }
    bool empty() const { return a.x >= b.x || a.y >= b.y; }
    bool contains(Point p) const { return p.x >= a.x && p.x < b.x && p.y >= a.y && p.y < b.y; }
    Rect moved(int dx, int dy) const { return {a.x + dx, a.y + dy, b.x + dx, b.y + dy}; }
    Rect grown(int dx, int dy) const { return {a.x - dx, a.y - dy, b.x + dx, b.y + dy}; }
    // Disjoint rectangles give an inverted result, not a zero one: x ranges 0..5 and 8..10 yield
    // a.x 8 and b.x 5, a width of -3. Ask empty() before using the size; contains() already
    // rejects every point of it.
    Rect intersect(const Rect& r) const {
        return {std::max(a.x, r.a.x), std::max(a.y, r.a.y), std::min(b.x, r.b.x),
                std::min(b.y, r.b.y)};
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace vantrel::ui
