/*
 * Turns the clipboard's asynchronous reads into code-line results. A ClipboardCodeLine keeps a
 * waiting flag: request sets it and asks the shared clipboard for text, and textRead or
 * textUnknown clears it. The clipboard broadcasts every answer, so an answer that arrives when
 * nothing was asked here is dropped. The free function ties an action's enabled state to the same
 * signals and re-reads on each clipboard change while the window is visible.
 */
#include "clipboard/ClipboardCodeLine.h"

#include "clipboard/SystemClipboard.h"
#include "model/ReadingForm.h"

#include <QAction>
#include <QWidget>

#include <utility>

namespace glyphor {

namespace {

std::optional<Character> codeLineIn(const QString& text, OutputFormat chosen) {
    return firstCodeLine(text.toStdU16String(), chosen);
}

} // namespace

ClipboardCodeLine::ClipboardCodeLine(SystemClipboard& clipboard, ChosenBase chosenBase,
                                     QObject* parent)
    : QObject(parent), clipboard_(clipboard), chosenBase_(std::move(chosenBase)) {
    connect(&clipboard, &SystemClipboard::textRead, this, &ClipboardCodeLine::textRead);
    connect(&clipboard, &SystemClipboard::textUnknown, this, [this] { waiting_ = false; });
}

void ClipboardCodeLine::request() {
    // A second request before the answer comes adds nothing; the pending answer serves both.
    if (waiting_)
        return;
    waiting_ = true;
    clipboard_.readText();
}

void ClipboardCodeLine::textRead(const QString& text) {
    if (!waiting_)
        return;
    waiting_ = false;
    // The chosen base is asked for at the moment the text arrives, not when the request was made.
    const OutputFormat form = readingFormOfText(text.toStdU16String(), chosenBase_());
    if (const std::optional<Character> line = codeLineIn(text, form))
        emit codeLineRead(*line);
    else
        emit noCodeLine();
}

void enableWhileClipboardHoldsCodeLine(QAction& action, const QWidget& window,
                                       SystemClipboard& clipboard) {
    // Where reading costs no wait, the text is read and the textRead or textUnknown handlers set
    // the state. Otherwise only the offered types decide.
    const auto follow = [&action, &clipboard] {
        if (clipboard.readsWithoutWaiting())
            clipboard.readText();
        else
            action.setEnabled(clipboard.offersText());
    };
    // Whether a text holds a code line does not depend on the form chosen, only how it reads.
    QObject::connect(&clipboard, &SystemClipboard::textRead, &action,
                     [&action](const QString& text) {
                         // WithCode is used only to test whether a code line is there; the form
                         // does not affect that.
                         action.setEnabled(codeLineIn(text, OutputFormat::WithCode).has_value());
                     });
    QObject::connect(&clipboard, &SystemClipboard::textUnknown, &action,
                     [&action] { action.setEnabled(false); });
    // Once the window has gone nobody needs the answer.
    QObject::connect(&clipboard, &SystemClipboard::changed, &action, [&window, follow] {
        if (window.isVisible())
            follow();
    });
    // Sets the state at once, so it is right before the first change arrives.
    follow();
}

} // namespace glyphor

#include "moc_ClipboardCodeLine.cpp"
