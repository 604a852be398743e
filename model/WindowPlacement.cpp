#include "model/WindowPlacement.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <vector>

namespace glyphor {

namespace {

long long overlapLength(int from1, int to1, int from2, int to2) {
    return std::max(0, std::min(to1, to2) - std::max(from1, from2));
}

// How far apart two rectangles lie, squared; 0 when they touch or meet.
long long gapBetween(const ScreenRect& a, const ScreenRect& b) {
    const long long dx = std::max({0, b.left - a.right(), a.left - b.right()});
    const long long dy = std::max({0, b.top - a.bottom(), a.top - b.bottom()});
    return dx * dx + dy * dy;
}

// Beside the editor first, right of it as a reader's eye goes on, then left, below and above.
int sideOf(const ScreenRect& window, const ScreenRect& editor) {
    if (window.left >= editor.right())
        return 0;
    if (window.right() <= editor.left)
        return 1;
    if (window.top >= editor.bottom())
        return 2;
    if (window.bottom() <= editor.top)
        return 3;
    return 4;
}

std::vector<ScreenRect> obstaclesOf(const PlacementRequest& request) {
    std::vector<ScreenRect> obstacles{request.editor};
    if (request.collection)
        obstacles.push_back(*request.collection);
    return obstacles;
}

bool meetsAny(const ScreenRect& rect, const std::vector<ScreenRect>& obstacles) {
    return std::any_of(obstacles.begin(), obstacles.end(),
                       [&rect](const ScreenRect& o) { return overlapArea(rect, o) > 0; });
}

// The edges of the available area and of the windows on it, along one axis, inside the area.
std::vector<int> edgesAlong(int from, int to, const std::vector<ScreenRect>& obstacles,
                            bool horizontal) {
    std::vector<int> edges{from, to};
    for (const ScreenRect& o : obstacles) {
        edges.push_back(std::clamp(horizontal ? o.left : o.top, from, to));
        edges.push_back(std::clamp(horizontal ? o.right() : o.bottom(), from, to));
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    return edges;
}

// Every rectangle spanned by those edges that meets none of the windows: the largest free
// places on the screen are among them.
std::vector<ScreenRect> freePlaces(const ScreenRect& available,
                                   const std::vector<ScreenRect>& obstacles) {
    const std::vector<int> xs =
        edgesAlong(available.left, available.right(), obstacles, /*horizontal=*/true);
    const std::vector<int> ys =
        edgesAlong(available.top, available.bottom(), obstacles, /*horizontal=*/false);
    std::vector<ScreenRect> places;
    for (std::size_t x1 = 0; x1 < xs.size(); ++x1) {
        for (std::size_t x2 = x1 + 1; x2 < xs.size(); ++x2) {
            for (std::size_t y1 = 0; y1 < ys.size(); ++y1) {
                for (std::size_t y2 = y1 + 1; y2 < ys.size(); ++y2) {
                    const ScreenRect place{xs[x1], ys[y1], xs[x2] - xs[x1], ys[y2] - ys[y1]};
                    if (!meetsAny(place, obstacles))
                        places.push_back(place);
                }
            }
        }
    }
    return places;
}

// Along one axis: against the editor's near side when the place lies beyond it, else in line
// with the editor's start as far as the place allows.
int towardEditor(int placeFrom, int placeTo, int size, int editorFrom, int editorTo) {
    if (placeFrom >= editorTo)
        return placeFrom;
    if (placeTo <= editorFrom)
        return placeTo - size;
    return std::clamp(editorFrom, placeFrom, placeTo - size);
}

std::optional<ScreenRect> bestFreePlace(const PlacementRequest& request, ScreenSize wanted,
                                        ScreenSize least) {
    const ScreenRect& editor = request.editor;
    // The larger window first, then the nearer to the editor, the better side, the better line.
    using PlaceKey = std::tuple<long long, long long, int, int>;
    std::optional<ScreenRect> best;
    PlaceKey bestKey{};
    for (const ScreenRect& place : freePlaces(request.available, obstaclesOf(request))) {
        const int width = std::min(wanted.width, place.width);
        const int height = std::min(wanted.height, place.height);
        if (width < least.width || height < least.height)
            continue;
        const ScreenRect window{
            towardEditor(place.left, place.right(), width, editor.left, editor.right()),
            towardEditor(place.top, place.bottom(), height, editor.top, editor.bottom()), width,
            height};
        const int side = sideOf(window, editor);
        // In line with the editor: level with its top beside it, with its left below or above.
        const int misalignment =
            side < 2 ? std::abs(window.top - editor.top) : std::abs(window.left - editor.left);
        const PlaceKey key{-1LL * width * height, gapBetween(window, editor), side, misalignment};
        if (!best || key < bestKey) {
            best = window;
            bestKey = key;
        }
    }
    return best;
}

// No free place is large enough: the window keeps its size and covers what matters least.
ScreenRect leastCovering(const PlacementRequest& request, ScreenSize size) {
    const ScreenRect& available = request.available;
    const std::vector<ScreenRect> obstacles = obstaclesOf(request);
    std::vector<int> xs{available.left, available.right() - size.width};
    std::vector<int> ys{available.top, available.bottom() - size.height};
    for (const ScreenRect& o : obstacles) {
        xs.insert(xs.end(), {o.right(), o.left - size.width, o.left});
        ys.insert(ys.end(), {o.bottom(), o.top - size.height, o.top});
    }
    const ScreenRect& figure = request.figure;
    const ScreenRect collection = request.collection.value_or(ScreenRect{});
    std::optional<ScreenRect> best;
    std::tuple<long long, long long, long long, long long> bestKey{};
    for (int x : xs) {
        for (int y : ys) {
            const ScreenRect window{std::clamp(x, available.left, available.right() - size.width),
                                    std::clamp(y, available.top, available.bottom() - size.height),
                                    size.width, size.height};
            const std::tuple<long long, long long, long long, long long> key{
                overlapArea(window, figure), overlapArea(window, request.editor),
                overlapArea(window, collection), gapBetween(window, request.editor)};
            if (!best || key < bestKey) {
                best = window;
                bestKey = key;
            }
        }
    }
    return *best;
}

} // namespace

long long overlapArea(const ScreenRect& a, const ScreenRect& b) {
    return overlapLength(a.left, a.right(), b.left, b.right()) *
           overlapLength(a.top, a.bottom(), b.top, b.bottom());
}

ScreenRect placeBeside(const PlacementRequest& request) {
    const ScreenRect& available = request.available;
    const ScreenSize wanted{std::min(request.wanted.width, available.width),
                            std::min(request.wanted.height, available.height)};
    if (wanted.width <= 0 || wanted.height <= 0)
        return {available.left, available.top, std::max(0, wanted.width),
                std::max(0, wanted.height)};
    const ScreenSize least{std::min(request.least.width, wanted.width),
                           std::min(request.least.height, wanted.height)};
    if (const std::optional<ScreenRect> free = bestFreePlace(request, wanted, least))
        return *free;
    return leastCovering(request, wanted);
}

} // namespace glyphor
