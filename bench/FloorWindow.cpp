#include "bench/FloorWindow.h"

#include "toolkit/Twips.h"

#include <QMenuBar>
#include <QPainter>
#include <QWidget>

namespace glyphor::bench {

namespace {

// Paints its background and one line, so that the first paint does real drawing work: the
// editor's top bar, left half, with the segments' pen of 10 pixels.
class PaintedArea : public QWidget {
    Q_OBJECT

public:
    explicit PaintedArea(QWidget* parent) : QWidget(parent) {
        setAutoFillBackground(true);
        setFixedSize(toPixelSize({6330, 3585})); // the editor's client area
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(QPen(Qt::lightGray, 10));
        painter.drawLine(QLineF(toPixelPointF({600, 360}), toPixelPointF({1080, 360})));
    }
};

} // namespace

FloorWindow::FloorWindow() {
    menuBar()->addMenu(QStringLiteral("Datei"));
    menuBar()->addMenu(QStringLiteral("Bearbeiten"));
    menuBar()->addAction(QStringLiteral("?"));
    setCentralWidget(new PaintedArea(this));
}

} // namespace glyphor::bench

#include "FloorWindow.moc"
