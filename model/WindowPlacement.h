#pragma once

#include <optional>

namespace glyphor {

// Where a new window goes on a screen so that it hides as little as possible of the windows
// already there. Everything is in screen pixels and frames included: a rectangle covers
// [left, left + width) × [top, top + height).

struct ScreenRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }
    int bottom() const { return top + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }

    friend constexpr bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

struct ScreenSize {
    int width = 0;
    int height = 0;
};

// The area two rectangles share, 0 when they do not meet.
long long overlapArea(const ScreenRect& a, const ScreenRect& b);

struct PlacementRequest {
    // The screen's area for windows: without panels and docks.
    ScreenRect available;
    // The frames of the windows to stay clear of, and the part of the editor that matters most.
    ScreenRect editor;
    std::optional<ScreenRect> collection;
    ScreenRect figure;
    // The size the window would like, and the least it may shrink to so as to fit beside them.
    ScreenSize wanted;
    ScreenSize least;
};

// The window's frame: the wanted size, cut down to the available area, beside the editor and
// the collection where the screen has room for it, next to the editor rather than far from it.
// Where there is room only for a smaller window, no smaller than `least`, it takes the largest
// such place. Where there is none, it keeps its size and goes where it covers the least of the
// figure, then of the editor, then of the collection.
ScreenRect placeBeside(const PlacementRequest& request);

} // namespace glyphor
