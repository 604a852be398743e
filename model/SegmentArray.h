#pragma once

#include "model/LineRecord.h"
#include "model/SegmentIndex.h"

#include <array>
#include <functional>

namespace glyphor {

// The sixteen segment lines of the figure. A segment's colour is its lit state and its draw
// mode is its highlight; nothing else holds either. The index order is the bit order of the
// two code bytes, not a geometric order.
class SegmentArray {
public:
    // What changed about a segment: its colour (its lit state), its draw mode (its highlight),
    // or both.
    struct Change {
        bool color = false;
        bool drawMode = false;
    };

    // Called with the index of a segment whose colour or draw mode changed, so that the view
    // can repaint exactly that line and tell what it means.
    using ChangeObserver = std::function<void(int index, Change change)>;

    class ChangeBatch;

    SegmentArray();

    const LineRecord& operator[](int index) const { return lines_[index]; }
    const std::array<LineRecord, segmentCount>& lines() const { return lines_; }

    // Lit means the colour equals the lit colour, compared as values and nothing else.
    bool isLit(int index, Color litColor) const { return lines_[index].borderColor == litColor; }

    // The one segment whose draw mode is not copy pen, or noSegment: at most one segment is
    // ever highlighted, since highlighting goes through resetHighlight first.
    int highlightedSegment() const;

    void toggle(int index, Color litColor);
    void clear();
    void resetHighlight();
    void highlight(int index, int highlightMode);

    void setObserver(ChangeObserver observer) { observer_ = std::move(observer); }

private:
    void setColor(int index, Color color);
    void setDrawMode(int index, int drawMode);
    template <typename Value> void setField(int index, Value LineRecord::*field, Value value);
    void recordChange(int index, const LineRecord& before);
    void report(int index, const LineRecord& before) const;

    std::array<LineRecord, segmentCount> lines_;
    ChangeObserver observer_;
    ChangeBatch* batch_ = nullptr;
};

// While a batch is open, observers hear nothing; when it closes they hear of each segment
// whose record differs from what it was when the batch opened. A pointer move resets every
// highlight and then highlights one segment: batched, a move that stays on one segment
// reports no change and a move to a neighbour reports just the two segments concerned.
class SegmentArray::ChangeBatch {
public:
    explicit ChangeBatch(SegmentArray& segments);
    ~ChangeBatch();
    ChangeBatch(const ChangeBatch&) = delete;
    ChangeBatch& operator=(const ChangeBatch&) = delete;

private:
    friend class SegmentArray;
    void remember(int index, const LineRecord& before);

    SegmentArray& segments_;
    std::array<LineRecord, segmentCount> before_{};
    std::array<bool, segmentCount> touched_{};
};

} // namespace glyphor
