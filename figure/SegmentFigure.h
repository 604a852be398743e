#pragma once

#include "model/SegmentIndex.h"
#include "model/SegmentNavigation.h"

#include <QRect>
#include <QString>
#include <QWidget>

#include <array>

namespace glyphor {

// The segment figure as a stop of the keyboard and as sixteen items for assistive technology.
// It lies over the figure on the window's client area and lets every pointer event through to
// the surface beneath, so the pointer works exactly as without it. With the focus it shows a
// focus frame just inside the figure's border, where no segment reaches, and turns the arrow
// keys into moves and Space or Enter into a press. What a move or a press does is the window's
// business; the window in turn shows the figure which segments are lit and which one is
// highlighted, and the figure announces those changes to assistive technology.
class SegmentFigure : public QWidget {
    Q_OBJECT

public:
    // The frame is the figure's border, in the parent's pixels.
    SegmentFigure(QWidget& parent, const QRect& frame);

    // How assistive technology names a segment and where it lies, in the parent's pixels.
    void describeSegment(int segment, const QString& name, const QRect& area);

    void showLit(int segment, bool lit);
    void showHighlight(int segment); // noSegment when none is highlighted

    QString accessibleName(int segment) const { return segments_[segment].name; }
    QRect segmentArea(int segment) const { return segments_[segment].area; } // own pixels
    bool isLit(int segment) const { return segments_[segment].lit; }
    int highlightedSegment() const { return highlighted_; }

    // Assistive technology switches a segment directly, without moving to it first.
    void requestToggle(int segment) { emit toggleRequested(segment); }

signals:
    void moveRequested(glyphor::Direction direction);
    void pressRequested();
    void toggleRequested(int segment);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void announceFocus();

    struct Segment {
        QString name;
        QRect area;
        bool lit = false;
    };

    std::array<Segment, segmentCount> segments_;
    int highlighted_ = noSegment;
};

} // namespace glyphor
