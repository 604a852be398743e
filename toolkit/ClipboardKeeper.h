#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <cstdint>

class QApplication;

namespace glyphor {

// On X11 the clipboard's text lives in the program that set it, so ending the program would
// lose it. When the last window has closed, the program therefore ends only once its text is
// safe:
// - it owns no clipboard text: at once;
// - a clipboard manager saves the text on request (the SAVE_TARGETS handshake): as soon as the
//   manager says it has saved it;
// - otherwise (no manager, or one that refuses the handshake and takes the clipboard over by
//   itself instead): it stays, windowless, until another program takes the clipboard.
class ClipboardKeeper : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    explicit ClipboardKeeper(QApplication& app);
    ~ClipboardKeeper() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void lastWindowClosed();
    void clipboardChanged();
    bool askManagerToSave();

    bool serving_ = false;
    std::uint32_t saveRequestor_ = 0; // the X window that asked the manager to save
};

} // namespace glyphor
