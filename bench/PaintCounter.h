#pragma once

#include <QObject>

class QWidget;

namespace glyphor::bench {

// Counts the paint events of one widget, so that a benchmark can check that a step repainted
// what it should. It filters that widget's events alone, which keeps its own cost out of the
// other widgets' events.
class PaintCounter : public QObject {
    Q_OBJECT

public:
    explicit PaintCounter(QWidget& watched);

    // The paint events since the last call.
    int take();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    int paints_ = 0;
};

} // namespace glyphor::bench
