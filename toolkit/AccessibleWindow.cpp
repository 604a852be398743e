#include "toolkit/AccessibleWindow.h"

namespace glyphor {

// Qt's widget interface names a window by its title already; only the role is the window's.
AccessibleWindow::AccessibleWindow(QWidget* window)
    : QAccessibleWidget(window, QAccessible::Window) {}

} // namespace glyphor
