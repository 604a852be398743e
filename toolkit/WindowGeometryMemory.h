#pragma once

#include <QByteArray>
#include <QObject>

class QWidget;

namespace glyphor {

// Keeps where a window was, and how large, when it last closed, so that the next window of its
// kind opens there again. It lives in memory only: nothing outlives the program.
class WindowGeometryMemory : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Takes the window's place as it closes.
    void watch(QWidget& window);
    // Puts the window where the last watched one closed; false, leaving it alone, before any
    // closed.
    bool restore(QWidget& window) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QByteArray geometry_;
};

} // namespace glyphor
