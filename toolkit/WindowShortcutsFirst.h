#pragma once

#include <QObject>

class QWidget;

namespace glyphor {

// Makes the shortcuts of a window's actions fire before a text box sees the key: a line edit
// otherwise claims Ctrl+C and Ctrl+X for itself. Installed on each text box of the window.
class WindowShortcutsFirst : public QObject {
    Q_OBJECT

public:
    explicit WindowShortcutsFirst(QWidget& window);

    void watch(QWidget& textBox);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isWindowShortcut(const QKeyCombination& keys) const;

    QWidget& window_;
};

} // namespace glyphor
