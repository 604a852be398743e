#pragma once

#include "model/CodeLineReader.h"

#include <QObject>

#include <functional>

class QAction;
class QWidget;

namespace glyphor {

class SystemClipboard;

// The first code line on the clipboard, for a paste: asked for, and delivered when the
// clipboard answers. The text is read as a whole, as a set: in the base its lines show, or else
// in the user's choice of "dezimal" or "hex" at that moment. A request while one waits is
// ignored; the user has asked once already.
class ClipboardCodeLine : public QObject {
    Q_OBJECT

public:
    using ChosenBase = std::function<OutputFormat()>;
    ClipboardCodeLine(SystemClipboard& clipboard, ChosenBase chosenBase,
                      QObject* parent = nullptr);

    void request();
    bool isWaiting() const { return waiting_; }

signals:
    void codeLineRead(const glyphor::Character& line);
    // The text arrived and holds no code line. An owner that never answers brings neither.
    void noCodeLine();

private:
    void textRead(const QString& text);

    SystemClipboard& clipboard_;
    ChosenBase chosenBase_;
    bool waiting_ = false;
};

// Keeps the action enabled exactly while the clipboard holds a code line, from now on and as the
// clipboard changes; while its text is unknown the action is greyed. The program asks for the
// text on its own only where that costs no wait, and only while the window shows; elsewhere the
// action follows whether the clipboard offers text at all.
void enableWhileClipboardHoldsCodeLine(QAction& action, const QWidget& window,
                                       SystemClipboard& clipboard);

} // namespace glyphor
