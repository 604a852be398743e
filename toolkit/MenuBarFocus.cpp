#include "toolkit/MenuBarFocus.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

namespace glyphor {

MenuBarFocus::MenuBarFocus(QMenuBar& bar) : QObject(&bar), bar_(bar) {
    bar_.installEventFilter(this);
}

void MenuBarFocus::openFirstMenu() {
    QWidget* focused = QApplication::focusWidget();
    if (focused != &bar_)
        cameFrom_ = focused;
    // The bar takes the keys that the open menu passes on, Enter on an entry without a menu
    // among them.
    bar_.setFocus(Qt::MenuBarFocusReason);
    bar_.setActiveAction(bar_.actions().constFirst());
}

// Escape reaches the bar itself only once no menu is open: the bar leaves its keyboard mode,
// and the control gets the keyboard back once it has.
bool MenuBarFocus::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &bar_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        QMetaObject::invokeMethod(this, &MenuBarFocus::giveBack, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void MenuBarFocus::giveBack() {
    if (cameFrom_ && bar_.hasFocus() && !QApplication::activePopupWidget())
        cameFrom_->setFocus(Qt::MenuBarFocusReason);
}

} // namespace glyphor
