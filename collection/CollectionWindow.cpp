#include "collection/CollectionWindow.h"

#include "clipboard/BoundedPaste.h"
#include "clipboard/SystemClipboard.h"
#include "platform/TaskbarExclusion.h"
#include "resources/Pictures.h"
#include "toolkit/AccessibleWindow.h"
#include "toolkit/MultiLineText.h"
#include "toolkit/Twips.h"
#include "toolkit/WindowSettings.h"
#include "toolkit/WrittenLines.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

namespace glyphor {

CollectionWindow::CollectionWindow(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form2"));
    setAttribute(Qt::WA_DeleteOnClose);
    readAsWindow<CollectionWindow>();

    textBox_ = new QPlainTextEdit(this);
    textBox_->setObjectName(QStringLiteral("Zwischenablage"));
    textBox_->setAccessibleName(QStringLiteral("Zwischenablage"));
    textBox_->setGeometry(toPixelRect({0, 0, 4695, 3375}));
    textBox_->setFrameShape(QFrame::NoFrame);
    // Lines are not wrapped: long lines scroll sideways, as both scroll bars promise.
    textBox_->setLineWrapMode(QPlainTextEdit::NoWrap);
    textBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Before anyone else follows the text, so that they read its marks where they belong.
    keepWrittenMarks(*textBox_->document());
    BoundedPaste::install(*textBox_, SystemClipboard::instance());

    applyWindowSettings(*this, *this,
                        {.caption = QStringLiteral("Zwischenablage"),
                         .icon = QIcon(pictures::gear),
                         .clientSize = {4725, 3390}});
    keepOutOfTaskbar(*this);
}

void CollectionWindow::append(const QString& line, OutputFormat form) {
    // A caret at the very end would be carried along by the inserted text; the user's caret
    // and selection stay where the user left them.
    const QTextCursor userCursor = textBox_->textCursor();
    const int anchor = userCursor.anchor();
    const int position = userCursor.position();
    appendWrittenLine(*textBox_->document(), line, form);
    if (textBox_->textCursor().anchor() != anchor ||
        textBox_->textCursor().position() != position) {
        QTextCursor kept(textBox_->document());
        kept.setPosition(anchor);
        kept.setPosition(position, QTextCursor::KeepAnchor);
        textBox_->setTextCursor(kept);
    }
    showLastLine();
}

void CollectionWindow::showLastLine() {
    // Scrolling the view, not moving the text cursor: the user's caret and selection stay
    // where they are, and so does the sideways position. The vertical range counts lines and
    // follows the text at once, so its end shows the last line at the bottom of the box.
    QScrollBar* bar = textBox_->verticalScrollBar();
    bar->setValue(bar->maximum());
}

QString CollectionWindow::text() const {
    return textWithCrLf(*textBox_->document());
}

QTextDocument* CollectionWindow::document() const {
    return textBox_->document();
}

// A text that has not changed since the window opened is no set of the user's: the clipboard,
// which may hold the very table the user meant to paste, keeps what it has.
void CollectionWindow::closeEvent(QCloseEvent* event) {
    if (textBox_->document()->isModified())
        SystemClipboard::instance().setText(text());
    event->accept();
}

} // namespace glyphor
