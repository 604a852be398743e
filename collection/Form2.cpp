/*
 * Gathers code lines in a borderless, unwrapped text box that fills the window, and hands the
 * whole text to the clipboard when the window closes. append and text both work on the box's
 * document, through appendLine and textWithCrLf. closeEvent runs Form_Unload, which copies text()
 * to the clipboard, and then always accepts; WA_DeleteOnClose then deletes the window together
 * with its text.
 */
#include "Form2.h"

#include "Clipboard.h"
#include "MultiLineText.h"
#include "Twips.h"
#include "WindowSettings.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace glyphor {

Form2::Form2(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form2"));
    setAttribute(Qt::WA_DeleteOnClose);

    Zwischenablage = new QPlainTextEdit(this);
    Zwischenablage->setObjectName(QStringLiteral("Zwischenablage"));
    Zwischenablage->setAccessibleName(QStringLiteral("Zwischenablage"));
    Zwischenablage->setGeometry(twipsRect(0, 0, 4695, 3375));
    Zwischenablage->setFrameShape(QFrame::NoFrame);
    // Lines are not wrapped: long lines scroll sideways, as both scroll bars promise.
    Zwischenablage->setLineWrapMode(QPlainTextEdit::NoWrap);
    Zwischenablage->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Zwischenablage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    applyWindowSettings(*this, *this,
                        {.caption = QStringLiteral("Zwischenablage"),
                         .icon = QIcon(QStringLiteral(":/pictures/gear.png")),
                         .clientSizeTwips = QSize(4725, 3390),
                         .showInTaskbar = false});
}

void Form2::append(const QString& line) {
    appendLine(*Zwischenablage->document(), line);
}

QString Form2::text() const {
    return textWithCrLf(*Zwischenablage->document());
}

void Form2::closeEvent(QCloseEvent* event) {
    // The text is read here, before the accepted close lets WA_DeleteOnClose delete the text box
    // that holds it.
    Form_Unload();
    event->accept(); // a close is never cancelled
}

void Form2::Form_Unload() {
    setClipboardText(text());
}

} // namespace glyphor
