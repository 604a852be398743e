#pragma once

#include <QObject>
#include <QPointer>

class QAction;
class QKeyEvent;
class QKeySequence;
class QMenuBar;
class QWidget;

namespace glyphor {

// The keyboard in a menu bar and its menus as on the Linux desktops, where Qt 6.4's own
// handling differs. Each part stands in for one behaviour of Qt's:
// - F10 opens the first menu with no entry chosen (openFirstMenu()); Qt gives F10 no meaning.
// - An access key (Alt+D, or the letter alone while the bar has the keyboard) opens its menu
//   with no entry chosen; Qt opens it with the first entry chosen, so that Enter right after it
//   would carry that entry out.
// - In an open menu Alt and a letter choose that menu's entry; Qt's style closes the menu on the
//   Alt press before the letter arrives.
// - Escape in an open menu leaves the bar as well as the menu; Qt leaves the bar holding the
//   keyboard, which Fusion does not show (it marks a menu's title only while the menu is open),
//   so a key meant for a control would open a menu instead.
// - Escape leaving the bar, or an entry chosen, gives the keyboard back to the control it came
//   from; Qt does so only for a bar that took the keyboard by its own Alt handling, whose state
//   it keeps private, and a bar given the focus from outside keeps it.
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
    void rememberControl();
    void giveBack();

    QMenuBar& bar_;
    QPointer<QWidget> cameFrom_;
};

} // namespace glyphor
