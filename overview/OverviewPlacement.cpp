#include "overview/OverviewPlacement.h"

#include "model/WindowPlacement.h"

#include <QGuiApplication>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace glyphor {

namespace {

// The least an overview shrinks to so as to fit beside the other windows: three columns and
// two rows of glyphs still show in it, and it fits beside an editor in the middle of a screen
// of 1024 x 768.
const QSize leastClientSize(240, 180);

// A window that can be resized may get a grip below its frame that the fixed editor lacks.
const int resizeGripAllowance = 8;

ScreenRect screenRect(const QRect& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

// The window manager's frame around a window's client area; none until it has framed the
// window.
QMargins frameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

// A window not yet framed is taken to get the frame the editor got.
QRect frameOf(const QWidget& window, const QMargins& estimate) {
    const QMargins own = frameMargins(window);
    return window.geometry().marginsAdded(own.isNull() ? estimate : own);
}

} // namespace

void placeOverview(QWidget& overview, const QWidget& editor, const QWidget* collection,
                   const QRect& figureOnScreen) {
    // The overview, not yet shown, is framed as the editor is, give or take a grip.
    const QMargins margins = frameMargins(editor) + QMargins(0, 0, 0, resizeGripAllowance);
    const QRect available = editor.screen()->availableGeometry();
    const QSize wanted = overview.size().grownBy(margins);
    const QSize least = leastClientSize.grownBy(margins);
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        overview.resize(wanted.boundedTo(available.size()).shrunkBy(margins));
        return;
    }
    PlacementRequest request{
        .available = screenRect(available),
        .editor = screenRect(frameOf(editor, margins)),
        .collection = std::nullopt,
        .figure = screenRect(figureOnScreen),
        .wanted = {wanted.width(), wanted.height()},
        .least = {least.width(), least.height()},
    };
    if (collection && collection->isVisible())
        request.collection = screenRect(frameOf(*collection, margins));
    const ScreenRect frame = placeBeside(request);
    overview.resize(QSize(frame.width, frame.height).shrunkBy(margins));
    // A window's position is its frame's, whether or not the frame is there yet.
    overview.move(frame.left, frame.top);
}

} // namespace glyphor
