#include "SegmentArray.h"

namespace glyphor {

namespace {

struct Endpoints {
    int x1, y1, x2, y2;
};

// End points in twips, indexed by bit number.
constexpr std::array<Endpoints, SegmentCount> segmentEndpoints{{
    {1080, 2520, 600, 2520},  // 0  bottom bar, left half
    {720, 600, 960, 1200},    // 1  upper-left diagonal, down to the centre
    {1200, 1680, 1200, 2280}, // 2  lower centre stroke
    {600, 360, 1080, 360},    // 3  top bar, left half
    {480, 1560, 480, 2280},   // 4  lower-left side
    {720, 1440, 1080, 1440},  // 5  middle bar, left half
    {720, 2280, 960, 1680},   // 6  lower-left diagonal, up to the centre
    {480, 600, 480, 1320},    // 7  upper-left side
    {1920, 1560, 1920, 2280}, // 8  lower-right side
    {1680, 600, 1440, 1200},  // 9  upper-right diagonal, down to the centre
    {1320, 1440, 1680, 1440}, // 10 middle bar, right half
    {1920, 600, 1920, 1320},  // 11 upper-right side
    {1800, 2520, 1320, 2520}, // 12 bottom bar, right half
    {1200, 600, 1200, 1200},  // 13 upper centre stroke
    {1440, 1680, 1680, 2280}, // 14 lower-right diagonal, down from the centre
    {1320, 360, 1800, 360},   // 15 top bar, right half
}};

// Segments are drawn with a dashed pen ten pixels wide, which shows as a solid bar.
constexpr int segmentPenWidth = 10;

} // namespace

SegmentArray::SegmentArray() {
    for (int i = 0; i < SegmentCount; ++i) {
        const Endpoints& e = segmentEndpoints[i];
        lines_[i] =
            LineRecord{e.x1, e.y1, e.x2, e.y2, UnlitColour, CopyPen, segmentPenWidth, DashStyle};
    }
}

void SegmentArray::toggle(int index, Colour litColour) {
    setColour(index, isLit(index, litColour) ? UnlitColour : litColour);
}

void SegmentArray::clear() {
    for (int i = 0; i < SegmentCount; ++i)
        setColour(i, UnlitColour);
}

void SegmentArray::resetHighlight() {
    for (int i = 0; i < SegmentCount; ++i)
        setDrawMode(i, CopyPen);
}

void SegmentArray::highlight(int index, int highlightMode) {
    setDrawMode(index, highlightMode);
}

void SegmentArray::setColour(int index, Colour colour) {
    setField(index, &LineRecord::borderColor, colour);
}

void SegmentArray::setDrawMode(int index, int drawMode) {
    setField(index, &LineRecord::drawMode, drawMode);
}

template <typename Value>
void SegmentArray::setField(int index, Value LineRecord::*field, Value value) {
    LineRecord& line = lines_[index];
    if (line.*field == value)
        return; // nothing to repaint
    const LineRecord before = line;
    line.*field = value;
    recordChange(index, before);
}

void SegmentArray::recordChange(int index, const LineRecord& before) {
    if (batch_)
        batch_->remember(index, before);
    else if (observer_)
        observer_(index);
}

SegmentArray::ChangeBatch::ChangeBatch(SegmentArray& segments) : segments_(segments) {
    // Batches do not nest: an inner batch would swallow what the outer one must report.
    if (!segments_.batch_)
        segments_.batch_ = this;
}

SegmentArray::ChangeBatch::~ChangeBatch() {
    if (segments_.batch_ != this)
        return;
    segments_.batch_ = nullptr;
    if (!segments_.observer_)
        return;
    for (int i = 0; i < SegmentCount; ++i) {
        if (touched_[i] && before_[i] != segments_.lines_[i])
            segments_.observer_(i);
    }
}

void SegmentArray::ChangeBatch::remember(int index, const LineRecord& before) {
    if (touched_[index])
        return;
    touched_[index] = true;
    before_[index] = before;
}

} // namespace glyphor
