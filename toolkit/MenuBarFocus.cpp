#include "toolkit/MenuBarFocus.h"

#include <QActionEvent>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QShortcutEvent>

namespace glyphor {

MenuBarFocus::MenuBarFocus(QMenuBar& bar) : QObject(&bar), bar_(bar) {
    bar_.installEventFilter(this);
    for (const QAction* entry : bar_.actions())
        watchMenu(*entry);
    // An entry chosen by the keyboard leaves the bar as Escape does: the control gets the
    // keyboard back, once the menu has closed.
    connect(&bar_, &QMenuBar::triggered, this,
            [this] { QMetaObject::invokeMethod(this, &MenuBarFocus::giveBack, Qt::QueuedConnection); });
}

void MenuBarFocus::watchMenu(const QAction& entry) {
    if (QMenu* menu = entry.menu())
        menu->installEventFilter(this);
}

void MenuBarFocus::openFirstMenu() {
    openMenu(*bar_.actions().constFirst());
}

void MenuBarFocus::rememberControl() {
    QWidget* focused = QApplication::focusWidget();
    if (focused != &bar_ && !qobject_cast<QMenu*>(focused))
        cameFrom_ = focused;
}

void MenuBarFocus::openMenu(QAction& entry) {
    rememberControl();
    // The bar takes the keys that the open menu passes on, Enter on an entry without a menu
    // among them.
    bar_.setFocus(Qt::MenuBarFocusReason);
    // Unlike Qt's own opening by a key, this chooses no entry of the menu.
    bar_.setActiveAction(&entry);
}

QAction* MenuBarFocus::menuEntryFor(const QKeySequence& keys) const {
    if (keys.isEmpty())
        return nullptr;
    for (QAction* entry : bar_.actions()) {
        if (entry->menu() && entry->isVisible() && entry->isEnabled() &&
            QKeySequence::mnemonic(entry->text()) == keys)
            return entry;
    }
    return nullptr;
}

// A letter that reaches the bar as a key: typed while the bar has the keyboard, with Alt or
// without it, or passed on with Alt by an open menu none of whose entries has it.
QAction* MenuBarFocus::menuEntryFor(const QKeyEvent& key) const {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const bool menuOpen = QApplication::activePopupWidget() != nullptr;
    if (key.text().size() != 1 ||
        (modifiers != Qt::AltModifier && (modifiers != Qt::NoModifier || menuOpen)))
        return nullptr;
    const QChar typed = key.text().front().toUpper();
    return menuEntryFor(QKeySequence(Qt::ALT | Qt::Key(typed.unicode())));
}

bool MenuBarFocus::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &bar_)
        return filterBarEvent(*event) || QObject::eventFilter(watched, event);
    // A menu opened by the pointer leaves the keyboard where it was until Escape.
    if (event->type() == QEvent::Show)
        rememberControl();
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Alt would close an open menu, as Qt's style has it, before the letter that follows it
        // arrives.
        if (key == Qt::Key_Alt)
            return true;
        // The menu closes itself and gives the bar the keyboard; the control takes it back once
        // it has.
        if (key == Qt::Key_Escape)
            QMetaObject::invokeMethod(this, &MenuBarFocus::giveBack, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

// The access keys of the bar's menus reach it as shortcuts of the window, or as keys while it
// has the keyboard. Escape reaches the bar itself only once no menu is open: the bar leaves its
// keyboard mode, and the control gets the keyboard back once it has.
bool MenuBarFocus::filterBarEvent(QEvent& event) {
    QAction* entry = nullptr;
    switch (event.type()) {
    case QEvent::ActionAdded:
        watchMenu(*static_cast<QActionEvent&>(event).action());
        return false;
    case QEvent::Shortcut:
        entry = menuEntryFor(static_cast<QShortcutEvent&>(event).key());
        break;
    case QEvent::KeyPress: {
        const auto& key = static_cast<QKeyEvent&>(event);
        if (key.key() == Qt::Key_Escape)
            QMetaObject::invokeMethod(this, &MenuBarFocus::giveBack, Qt::QueuedConnection);
        else
            entry = menuEntryFor(key);
        break;
    }
    default:
        break;
    }
    if (!entry)
        return false;
    openMenu(*entry);
    return true;
}

void MenuBarFocus::giveBack() {
    if (cameFrom_ && bar_.hasFocus() && !QApplication::activePopupWidget())
        cameFrom_->setFocus(Qt::MenuBarFocusReason);
}

} // namespace glyphor

#include "moc_MenuBarFocus.cpp"
