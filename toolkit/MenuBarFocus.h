#pragma once

#include <QObject>
#include <QPointer>

class QMenuBar;
class QWidget;

namespace glyphor {

// Gives a menu bar the keyboard, as F10 does, with its first menu open and no entry chosen,
// and gives the keyboard back to the control it came from when Escape leaves the bar. (Qt
// keeps its own keyboard mode of the bar private; a bar given the focus from outside keeps it
// after Escape.)
class MenuBarFocus : public QObject {
    Q_OBJECT

public:
    explicit MenuBarFocus(QMenuBar& bar);

    void openFirstMenu();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void giveBack();

    QMenuBar& bar_;
    QPointer<QWidget> cameFrom_;
};

} // namespace glyphor
