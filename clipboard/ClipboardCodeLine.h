#pragma once

#include "model/CodeLineReader.h"

#include <QObject>

#include <functional>

class QAction;
class QWidget;

namespace glyphor {

class SystemClipboard;

// The first code line on the clipboard, for a paste: asked for, and delivered when the
// clipboard answers, read in the form that lines without one of their own are read in at that
// moment. A request while one waits is ignored; the user has asked once already.
class ClipboardCodeLine : public QObject {
    Q_OBJECT

public:
    using ReadingForm = std::function<OutputFormat()>;
    ClipboardCodeLine(SystemClipboard& clipboard, ReadingForm readingForm,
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
    ReadingForm readingForm_;
    bool waiting_ = false;
};

// Keeps the action enabled exactly while the clipboard holds a code line, from now on and as the
// clipboard changes; while its text is unknown the action is greyed. The program asks for the
// text on its own only where that costs no wait, and only while the window shows; elsewhere the
// action follows whether the clipboard offers text at all.
void enableWhileClipboardHoldsCodeLine(QAction& action, const QWidget& window,
                                       SystemClipboard& clipboard);

} // namespace glyphor
