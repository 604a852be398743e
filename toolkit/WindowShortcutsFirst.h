#pragma once

#include <QList>
#include <QObject>

class QAction;
class QKeyCombination;
class QWidget;

namespace glyphor {

// Makes the shortcuts of chosen actions of a window fire before a text box sees the key: a line
// edit otherwise claims Ctrl+C and Ctrl+X for itself. Every other key stays the text box's, so
// that paste and undo there act on its own text. Installed on each text box of the window.
class WindowShortcutsFirst : public QObject {
    Q_OBJECT

public:
    explicit WindowShortcutsFirst(QWidget& window);

    // The action must live as long as the window.
    void putFirst(const QAction& action);
    void watch(QWidget& textBox);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isWindowShortcut(const QKeyCombination& keys) const;

    QList<const QAction*> actions_;
};

} // namespace glyphor
