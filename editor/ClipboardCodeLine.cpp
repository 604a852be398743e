#include "editor/ClipboardCodeLine.h"

#include "toolkit/QtText.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QWidget>

namespace glyphor {

std::optional<Character> clipboardCodeLine(OutputFormat chosen) {
    const QString text = QGuiApplication::clipboard()->text(QClipboard::Clipboard);
    return firstCodeLine(u16view(text), chosen);
}

void enableWhileClipboardHoldsCodeLine(QAction& action, const QWidget& window) {
    // Whether a text holds a code line does not depend on the form chosen, only how it reads.
    const auto follow = [&action, &window] {
        if (window.isVisible())
            action.setEnabled(clipboardCodeLine(OutputFormat::WithCode).has_value());
    };
    action.setEnabled(clipboardCodeLine(OutputFormat::WithCode).has_value());
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, &action, follow);
}

} // namespace glyphor
