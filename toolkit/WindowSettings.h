#pragma once

#include "model/TwipsGeometry.h"

#include <QIcon>
#include <QString>

#include <optional>

class QWidget;

namespace glyphor {

// How a top-level window looks to the window system. Every window here has a fixed border,
// a close box and no minimize or maximize button.
struct WindowSettings {
    QString caption;
    QIcon icon;
    TwipsSize clientSize;
    // Where the client area's top-left corner stands on the screen; unset lets the system place it.
    std::optional<TwipsPoint> clientPosition;
    // A dialog is owned by the window it is opened from; otherwise the window has no owner.
    bool dialog = false;
};

// Applies the settings to a top-level window, before it is first shown. The client area is
// the widget that fills the window below any menu bar; it gets the fixed client size.
void applyWindowSettings(QWidget& window, QWidget& clientArea, const WindowSettings& settings);

} // namespace glyphor
