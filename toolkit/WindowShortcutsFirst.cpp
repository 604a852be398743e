#include "toolkit/WindowShortcutsFirst.h"

#include <QAction>
#include <QKeyEvent>
#include <QWidget>

namespace glyphor {

WindowShortcutsFirst::WindowShortcutsFirst(QWidget& window) : QObject(&window) {}

void WindowShortcutsFirst::putFirst(const QAction& action) {
    actions_.append(&action);
}

void WindowShortcutsFirst::watch(QWidget& textBox) {
    textBox.installEventFilter(this);
}

bool WindowShortcutsFirst::isWindowShortcut(const QKeyCombination& keys) const {
    const QKeySequence pressed(keys);
    for (const QAction* action : actions_) {
        if (action->isEnabled() && action->shortcut().matches(pressed) == QKeySequence::ExactMatch)
            return true;
    }
    return false;
}

bool WindowShortcutsFirst::eventFilter(QObject* watched, QEvent* event) {
    // Before a key press Qt asks the focused widget whether it wants the key itself. Keeping
    // that question from the text box, unanswered, hands the key to the window's shortcut.
    if (event->type() == QEvent::ShortcutOverride &&
        isWindowShortcut(static_cast<QKeyEvent*>(event)->keyCombination())) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace glyphor

#include "moc_WindowShortcutsFirst.cpp"
