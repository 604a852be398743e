#pragma once

#include <QObject>

namespace glyphor::bench {

// Ends the application right after the first paint of a main window's central widget. It
// watches every event of the application, so it needs no access to the window: linked into a
// program together with the program's own main(), it installs itself when the application
// object is created, and the program starts exactly as it always does. The quit is queued, so
// the paint that triggers it completes and reaches the screen first.
class FirstPaintQuit : public QObject {
    Q_OBJECT

public:
    explicit FirstPaintQuit(QObject& application);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool painted_ = false;
};

} // namespace glyphor::bench
