/*
 * A start-up hook creates one filter on the application object, which then sees the events of
 * every object. It quits once, on the first paint of a widget that is its main window's central
 * widget.
 */
#include "bench/FirstPaintQuit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>

namespace glyphor::bench {

FirstPaintQuit::FirstPaintQuit(QObject& application) : QObject(&application) {
    application.installEventFilter(this);
}

bool FirstPaintQuit::eventFilter(QObject* watched, QEvent* event) {
    // Only a paint of a widget counts, and only until the first match.
    if (!painted_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
        const auto* widget = static_cast<QWidget*>(watched);
        const auto* window = qobject_cast<const QMainWindow*>(widget->window());
        // Paints of other widgets, or of windows that are not a QMainWindow, pass by.
        if (window && window->centralWidget() == widget) {
            painted_ = true;
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        }
    }
    // The event is never swallowed; it still reaches its widget.
    return QObject::eventFilter(watched, event);
}

} // namespace glyphor::bench

namespace {

// Runs as soon as the application object exists; the application owns the filter.
void installFirstPaintQuit() {
    new glyphor::bench::FirstPaintQuit(*QCoreApplication::instance());
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installFirstPaintQuit)
