#pragma once

#include <QObject>
#include <QRegion>

class QWidget;

namespace glyphor::bench {

// Collects what the application paints: the region of every paint event of one watched widget,
// and the area painted by every other widget. take() hands over what was gathered since the
// last call.
class RepaintRecorder : public QObject {
    Q_OBJECT

public:
    struct Painted {
        QRegion watched;         // union of the watched widget's paint regions
        int watchedEvents = 0;   // its paint events
        long long otherArea = 0; // pixels painted by other widgets, summed over their events
        int otherEvents = 0;
    };

    explicit RepaintRecorder(const QWidget& watched);
    ~RepaintRecorder() override;

    Painted take();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    const QWidget& watched_;
    Painted painted_;
};

// The number of pixels a region covers.
long long areaOf(const QRegion& region);

} // namespace glyphor::bench
