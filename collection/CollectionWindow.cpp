#include "CollectionWindow.h"

#include "Clipboard.h"
#include "MultiLineText.h"
#include "Pictures.h"
#include "Twips.h"
#include "WindowSettings.h"

#include <QCloseEvent>
#include <QPlainTextEdit>

namespace glyphor {

CollectionWindow::CollectionWindow(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form2"));
    setAttribute(Qt::WA_DeleteOnClose);

    textBox_ = new QPlainTextEdit(this);
    textBox_->setObjectName(QStringLiteral("Zwischenablage"));
    textBox_->setAccessibleName(QStringLiteral("Zwischenablage"));
    textBox_->setGeometry(twipsRect(0, 0, 4695, 3375));
    textBox_->setFrameShape(QFrame::NoFrame);
    // Lines are not wrapped: long lines scroll sideways, as both scroll bars promise.
    textBox_->setLineWrapMode(QPlainTextEdit::NoWrap);
    textBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    applyWindowSettings(*this, *this,
                        {.caption = QStringLiteral("Zwischenablage"),
                         .icon = QIcon(pictures::gear),
                         .clientSizeTwips = QSize(4725, 3390),
                         .showInTaskbar = false});
}

void CollectionWindow::append(const QString& line) {
    appendLine(*textBox_->document(), line);
}

QString CollectionWindow::text() const {
    return textWithCrLf(*textBox_->document());
}

void CollectionWindow::closeEvent(QCloseEvent* event) {
    setClipboardText(text());
    event->accept();
}

} // namespace glyphor
