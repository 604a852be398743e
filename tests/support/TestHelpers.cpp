/*
 * Gathers the window lookups and clipboard access that window tests share; windows match by object
 * name and visibility together, so hidden ones still awaiting deletion are skipped.
 */
#include "tests/support/TestHelpers.h"

#include <QApplication>
#include <QClipboard>

namespace glyphor::test {

QWidget* visibleTopLevel(const QString& objectName) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == objectName && window->isVisible())
            return window;
    }
    return nullptr;
}

int visibleTopLevels(const QString& objectName) {
    int count = 0;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == objectName && window->isVisible())
            ++count;
    }
    return count;
}

void processDeferredDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString withoutAccessKey(const QString& caption) {
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // An "&" is skipped and the character after it kept, so "&&x" gives "&x" and "&Open" gives
        // "Open"; a lone "&" at the end stops the loop with nothing added.
        if (caption[i] == u'&' && ++i == caption.size())
            break;
        shown += caption[i];
    }
    return shown;
}

QString clipboardText() {
    return QGuiApplication::clipboard()->text();
}

void putOnClipboard(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

} // namespace glyphor::test
