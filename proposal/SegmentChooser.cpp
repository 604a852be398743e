#include "proposal/SegmentChooser.h"

#include "model/SegmentGeometry.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>

namespace glyphor {

namespace {

// The grid over the figure, in twips: a margin of two cells round the segments' ends.
constexpr int cellSize = 40;
constexpr int gridLeft = 240;
constexpr int gridTop = 120;
constexpr int columns = 48;
constexpr int rows = 66;

// Where the stroke centres of the glyph's outermost ink land.
constexpr double figureLeft = 480;
constexpr double figureRight = 1920;
constexpr double figureTop = 360;
constexpr double figureBottom = 2520;

// The face's stroke width, as a share of its capital height: the box's edges stand for the
// middle of the outer strokes.
constexpr double strokeShare = 0.13;
// A glyph is widened to the figure's width, but never more than it is stretched in height, so
// that "I" and "." keep to the middle of the figure and "°" stays round.
constexpr double widestStretch = 1.0;
// Ink this far (as a share of the capital height) beyond the capital height or the baseline is
// still the glyph's body, as round letters overshoot both; beyond it, it is folded in.
constexpr double overshootShare = 0.05;
// Folded ink is stretched by this much, so that a small mark reaches into the figure.
constexpr double foldGain = 1.5;

// A segment's line is sampled between these shares of its length; its ends meet the others.
constexpr double sampleFrom = 0.1;
constexpr double sampleTo = 0.9;
constexpr int samplesPerSegment = 9;
// The ink is thinned by this share of the stroke width from either side, so that a stroke
// crossing a segment covers little of it, however thick the face draws it.
constexpr double thinningShare = 0.2;
// A sample takes the strongest ink this far across the segment's line, for a stroke that runs
// beside it: in twips across and up or down. The figure stretches a glyph more in height than
// in width, so the slack is larger in height.
constexpr double slackAcross = 120;
constexpr double slackUpDown = 180;
// Ink within this distance of a segment's line (twips) is shown by it. The line counts as
// reaching half way across the gap to the next segment in line with it, so that ink in the gap
// (where a stroke crosses the middle bar) is shown by the segments on either side.
constexpr double nearDistance = 180;
constexpr double gapReach = 240;
// A cell with at least this much ink counts as ink.
constexpr int inkCell = 128;

// A lit segment adds its coverage less this; the share of the ink near lit segments weighs as
// much as one segment's full coverage.
constexpr double coverageThreshold = 0.55;
constexpr double nearInkWeight = 1.0;
// Segments with less coverage are never lit, which keeps the search small.
constexpr double leastCoverage = 0.3;

double distanceToSegment(double x, double y, const SegmentEnds& ends) {
    const double dx = ends.x2 - ends.x1;
    const double dy = ends.y2 - ends.y1;
    const double lengthSquared = dx * dx + dy * dy;
    double t = lengthSquared > 0 ? ((x - ends.x1) * dx + (y - ends.y1) * dy) / lengthSquared : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(x - (ends.x1 + t * dx), y - (ends.y1 + t * dy));
}

using InkGrid = std::vector<std::uint8_t>;

// The least ink within a box of the given reach round each cell: the ink thinned by the reach.
InkGrid thinned(const InkGrid& ink, int reachX, int reachY) {
    const auto pass = [](const InkGrid& from, int dx, int dy, int reach) {
        InkGrid to(from.size());
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                int least = from[static_cast<size_t>(row * columns + column)];
                for (int step = -reach; step <= reach && least > 0; ++step) {
                    const int x = column + step * dx;
                    const int y = row + step * dy;
                    const bool inside = x >= 0 && y >= 0 && x < columns && y < rows;
                    least = std::min<int>(least, inside ? from[static_cast<size_t>(y * columns + x)] : 0);
                }
                to[static_cast<size_t>(row * columns + column)] = static_cast<std::uint8_t>(least);
            }
        }
        return to;
    };
    return pass(pass(ink, 1, 0, reachX), 0, 1, reachY);
}

// The ink of a painted grid, added to what the grid holds already.
void addInk(InkGrid& ink, const QImage& painted) {
    for (int row = 0; row < rows; ++row) {
        const auto* line = reinterpret_cast<const QRgb*>(painted.constScanLine(row));
        for (int column = 0; column < columns; ++column) {
            std::uint8_t& cell = ink[static_cast<size_t>(row * columns + column)];
            cell = static_cast<std::uint8_t>(std::min(255, cell + qAlpha(line[column])));
        }
    }
}

} // namespace

SegmentChooser::SegmentChooser() : nearSegments_(static_cast<size_t>(columns * rows), 0) {
    for (int segment = 0; segment < segmentCount; ++segment) {
        const SegmentEnds& ends = segmentEnds[static_cast<size_t>(segment)];
        for (int i = 0; i < samplesPerSegment; ++i) {
            const double t = sampleFrom + (sampleTo - sampleFrom) * i / (samplesPerSegment - 1);
            const double x = ends.x1 + t * (ends.x2 - ends.x1);
            const double y = ends.y1 + t * (ends.y2 - ends.y1);
            const double length = std::hypot(ends.x2 - ends.x1, ends.y2 - ends.y1);
            const double normalX = -(ends.y2 - ends.y1) / length;
            const double normalY = (ends.x2 - ends.x1) / length;
            std::vector<Cell> across;
            for (double offset = -1; offset <= 1; offset += 0.125) {
                const Cell cell{
                    static_cast<int>((x + offset * normalX * slackAcross - gridLeft) / cellSize),
                    static_cast<int>((y + offset * normalY * slackUpDown - gridTop) / cellSize)};
                if (across.empty() || across.back().column != cell.column ||
                    across.back().row != cell.row)
                    across.push_back(cell);
            }
            samples_[static_cast<size_t>(segment)].push_back(std::move(across));
        }
        const double length = std::hypot(ends.x2 - ends.x1, ends.y2 - ends.y1);
        const double reachX = (ends.x2 - ends.x1) / length * gapReach;
        const double reachY = (ends.y2 - ends.y1) / length * gapReach;
        const SegmentEnds reaching{static_cast<int>(ends.x1 - reachX), static_cast<int>(ends.y1 - reachY),
                                   static_cast<int>(ends.x2 + reachX), static_cast<int>(ends.y2 + reachY)};
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const double x = gridLeft + (column + 0.5) * cellSize;
                const double y = gridTop + (row + 0.5) * cellSize;
                if (distanceToSegment(x, y, reaching) <= nearDistance)
                    nearSegments_[static_cast<size_t>(row * columns + column)] |=
                        static_cast<quint16>(1u << segment);
            }
        }
    }
}

SegmentChooser::InkGrid SegmentChooser::inkOnFigure(const GlyphInk& glyph) const {
    const double cap = glyph.capHeight;
    const double stroke = strokeShare * cap;
    const QRectF bounds = glyph.outline.boundingRect();
    const double scaleY = (figureBottom - figureTop) / (cap - stroke);
    const double innerWidth = bounds.width() - stroke;
    const double scaleX = innerWidth > 0
                              ? std::min((figureRight - figureLeft) / innerWidth, widestStretch * scaleY)
                              : widestStretch * scaleY;
    // Font pixels (baseline at y 0, y downwards) to grid cells.
    const QTransform toGrid(scaleX / cellSize, 0, 0, scaleY / cellSize,
                            ((figureLeft + figureRight) / 2 - bounds.center().x() * scaleX -
                             gridLeft) / cellSize,
                            (figureBottom + stroke / 2 * scaleY - gridTop) / cellSize);
    const double overshoot = overshootShare * cap;
    const double far = 4 * cap;

    const auto painted = [&](const QTransform& fold, const QRectF& part) {
        QImage image(columns, rows, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(fold * toGrid);
        painter.setClipRect(part);
        painter.fillPath(glyph.outline, Qt::white);
        return image;
    };
    // The body, thinned; then, as they are, the ink above folded down about the capital height
    // and the ink below folded up about the baseline: marks are small, thinning would lose them.
    InkGrid body(static_cast<size_t>(columns * rows), 0);
    addInk(body, painted(QTransform(), QRectF(-far, -cap - overshoot, 2 * far, cap + 2 * overshoot)));
    InkGrid ink = thinned(body,
                          static_cast<int>(std::lround(thinningShare * stroke * scaleX / cellSize)),
                          static_cast<int>(std::lround(thinningShare * stroke * scaleY / cellSize)));
    addInk(ink, painted(QTransform(1, 0, 0, -foldGain, 0, -(1 + foldGain) * cap),
                        QRectF(-far, -far, 2 * far, far - cap - overshoot)));
    addInk(ink, painted(QTransform(1, 0, 0, -foldGain, 0, 0), QRectF(-far, overshoot, 2 * far, far)));
    return ink;
}

std::array<double, segmentCount> SegmentChooser::coverage(const InkGrid& ink) const {
    const auto inkAt = [&ink](int column, int row) {
        if (column < 0 || row < 0 || column >= columns || row >= rows)
            return 0;
        return static_cast<int>(ink[static_cast<size_t>(row * columns + column)]);
    };
    std::array<double, segmentCount> result{};
    for (int segment = 0; segment < segmentCount; ++segment) {
        double sum = 0;
        for (const std::vector<Cell>& sample : samples_[static_cast<size_t>(segment)]) {
            int strongest = 0;
            for (const Cell& cell : sample)
                strongest = std::max(strongest, inkAt(cell.column, cell.row));
            sum += strongest / 255.0;
        }
        result[static_cast<size_t>(segment)] =
            sum / static_cast<double>(samples_[static_cast<size_t>(segment)].size());
    }
    return result;
}

CodeBytes SegmentChooser::choose(const GlyphInk& glyph) const {
    const InkGrid ink = inkOnFigure(glyph);
    const std::array<double, segmentCount> covered = coverage(ink);

    // The ink, gathered by the segments near it: few groups, so each set is scored quickly.
    std::map<quint16, int> inkNear;
    int allInk = 0;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (ink[static_cast<size_t>(row * columns + column)] < inkCell)
                continue;
            ++allInk;
            inkNear[nearSegments_[static_cast<size_t>(row * columns + column)]] += 1;
        }
    }
    std::vector<int> candidates;
    for (int segment = 0; segment < segmentCount; ++segment)
        if (covered[static_cast<size_t>(segment)] >= leastCoverage)
            candidates.push_back(segment);

    quint32 best = 0;
    double bestScore = 0;
    const quint32 sets = 1u << candidates.size();
    for (quint32 set = 1; set < sets; ++set) {
        quint16 lit = 0;
        double score = 0;
        for (size_t i = 0; i < candidates.size(); ++i) {
            if ((set >> i & 1u) == 0)
                continue;
            lit |= static_cast<quint16>(1u << candidates[i]);
            score += covered[static_cast<size_t>(candidates[i])] - coverageThreshold;
        }
        int shown = 0;
        for (const auto& [near, count] : inkNear)
            if ((near & lit) != 0)
                shown += count;
        if (allInk > 0)
            score += nearInkWeight * shown / allInk;
        if (score > bestScore) {
            bestScore = score;
            best = lit;
        }
    }
    return {static_cast<int>(best & 0xFF), static_cast<int>(best >> 8)};
}

} // namespace glyphor
