#pragma once

#include <QObject>
#include <QPointer>

class QAction;
class QKeyEvent;
class QKeySequence;
class QMenuBar;
class QWidget;

namespace glyphor {

// The keyboard in a menu bar and its menus, as on the Linux desktops. F10 gives the bar the
// keyboard with its first menu open and no entry chosen; an access key (Alt+D, or the letter
// alone while the bar has the keyboard) opens its menu the same way, where Qt would choose the
// menu's first entry, so that Enter right after it would carry that entry out. In an open menu
// Alt and a letter choose that menu's entry, where Qt's style would close the menu on Alt.
// Escape leaving the bar gives the keyboard back to the control it came from. (Qt keeps its own
// keyboard mode of the bar private; a bar given the focus from outside keeps it after Escape.)
class MenuBarFocus : public QObject {
    Q_OBJECT

public:
    explicit MenuBarFocus(QMenuBar& bar);

    void openFirstMenu();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchMenu(const QAction& entry);
    bool filterBarEvent(QEvent& event);
    void openMenu(QAction& entry);
    // The bar's entry with a menu whose access key this is, or null.
    QAction* menuEntryFor(const QKeySequence& keys) const;
    QAction* menuEntryFor(const QKeyEvent& key) const;
    void giveBack();

    QMenuBar& bar_;
    QPointer<QWidget> cameFrom_;
};

} // namespace glyphor
