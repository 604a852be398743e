#pragma once

#include <QObject>

#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace glyphor {

class SystemClipboard;

// A text box's own paste key (Ctrl+V, Shift+Insert), answered by the clipboard's bounded read
// instead of Qt's, which waits for the owner until Qt gives up. The text goes in as the box's
// own paste puts it: over the selection, as one undo step. An owner that never answers brings
// nothing; a paste key while one waits is ignored, the user has asked once already. The paste
// entry of the box's context menu is still Qt's own.
class BoundedPaste : public QObject {
    Q_OBJECT

public:
    // Watches the box from now on; lives and dies with it.
    static BoundedPaste& install(QLineEdit& box, SystemClipboard& clipboard);
    static BoundedPaste& install(QPlainTextEdit& box, SystemClipboard& clipboard);
    // With a box's own way of putting pasted text in at its caret.
    using Insert = std::function<void(const QString&)>;
    static BoundedPaste& install(QPlainTextEdit& box, SystemClipboard& clipboard, Insert insert);

    bool isWaiting() const { return waiting_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    BoundedPaste(QWidget& box, SystemClipboard& clipboard, Insert insert = {});

    bool boxIsEditable() const;
    void textRead(const QString& text);
    void insertIntoBox(const QString& text);

    QWidget& box_; // the parent
    SystemClipboard& clipboard_;
    Insert insert_;
    bool waiting_ = false;
};

} // namespace glyphor
