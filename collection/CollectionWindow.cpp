#include "collection/CollectionWindow.h"

#include "collection/CollectionTextBox.h"

#include "clipboard/BoundedPaste.h"
#include "clipboard/SystemClipboard.h"
#include "platform/TaskbarExclusion.h"
#include "resources/Pictures.h"
#include "set/CrLfText.h"
#include "set/SetModel.h"
#include "toolkit/AccessibleWindow.h"
#include "toolkit/Twips.h"
#include "toolkit/WindowSettings.h"

#include <QCloseEvent>
#include <QPlainTextDocumentLayout>
#include <QScrollBar>
#include <QTextCursor>

namespace glyphor {

CollectionWindow::CollectionWindow(SetModel& set, QWidget* parent) : QWidget(parent), set_(set) {
    setObjectName(QStringLiteral("Form2"));
    setAttribute(Qt::WA_DeleteOnClose);
    readAsWindow<CollectionWindow>();

    textBox_ = new CollectionTextBox(this);
    textBox_->setObjectName(QStringLiteral("Zwischenablage"));
    textBox_->setAccessibleName(QStringLiteral("Zwischenablage"));
    textBox_->setGeometry(toPixelRect({0, 0, 4695, 3375}));
    textBox_->setFrameShape(QFrame::NoFrame);
    // Lines are not wrapped: long lines scroll sideways, as both scroll bars promise.
    textBox_->setLineWrapMode(QPlainTextEdit::NoWrap);
    textBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The box shows the set's text, laid out as its own would be, before anything lays it out
    // otherwise.
    QTextDocument& text = set.text() ? *set.text() : set.openText();
    text.setDocumentLayout(new QPlainTextDocumentLayout(&text));
    text.setDefaultFont(textBox_->document()->defaultFont());
    textBox_->setDocument(&text);
    connect(&set, &SetModel::textClosing, this, &CollectionWindow::letGoOfText);
    connect(&set, &SetModel::linesAboutToBeAppended, this, &CollectionWindow::keepUserCursor);
    connect(&set, &SetModel::linesAppended, this, &CollectionWindow::showAppendedLines);
    BoundedPaste::install(*textBox_, SystemClipboard::instance(),
                          [box = textBox_](const QString& pasted) { box->insertKeepingForms(pasted); });

    applyWindowSettings(*this, *this,
                        {.caption = QStringLiteral("Zwischenablage"),
                         .icon = pictures::gear(),
                         .clientSize = {4725, 3390}});
    keepOutOfTaskbar(*this);
}

// A caret at the very end would be carried along by the appended text; the user's caret and
// selection stay where the user left them.
void CollectionWindow::keepUserCursor() {
    const QTextCursor userCursor = textBox_->textCursor();
    userAnchor_ = userCursor.anchor();
    userPosition_ = userCursor.position();
}

void CollectionWindow::showAppendedLines() {
    if (textBox_->textCursor().anchor() != userAnchor_ ||
        textBox_->textCursor().position() != userPosition_) {
        QTextCursor kept(textBox_->document());
        kept.setPosition(userAnchor_);
        kept.setPosition(userPosition_, QTextCursor::KeepAnchor);
        textBox_->setTextCursor(kept);
    }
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

void CollectionWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    emit closed();
}

// The box keeps an empty text of its own until the window goes.
void CollectionWindow::letGoOfText() {
    if (textBox_->document() == set_.text())
        textBox_->setDocument(nullptr);
}

} // namespace glyphor

#include "moc_CollectionWindow.cpp"
