#pragma once

#include "model/LineRecord.h"

#include <QWidget>

#include <vector>

namespace glyphor {

// A window's client area that draws straight line shapes beneath its child controls and reports
// pointer moves and presses over itself in twips. The lines take no pointer events, and where a
// child control lies the pointer belongs to that control alone: nothing it leaves unhandled
// reaches the surface.
class LineSurface : public QWidget {
    Q_OBJECT

public:
    explicit LineSurface(QWidget* parent = nullptr);

    // Lines paint in the order they were added and never change. Returns the line's number.
    int addLine(const LineRecord& line);

signals:
    // Positions in real twips on the surface. A press reports any button.
    void pointerMoved(QPointF twips);
    void pointerPressed(QPointF twips);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void childEvent(QChildEvent* event) override;

private:
    std::vector<LineRecord> lines_;
};

} // namespace glyphor
