#include "FloorWindow.h"

#include <QMenuBar>
#include <QPainter>
#include <QWidget>

namespace glyphor::bench {

namespace {

// Paints its background and one line, so that the first paint does real drawing work.
class PaintedArea : public QWidget {
public:
    explicit PaintedArea(QWidget* parent) : QWidget(parent) {
        setAutoFillBackground(true);
        setFixedSize(422, 239);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(QPen(Qt::lightGray, 10));
        painter.drawLine(40, 24, 72, 24);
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
