#pragma once

#include "platform/ClipboardHandOver.h"

#include <QAbstractNativeEventFilter>

#include <xcb/xcb.h>

namespace glyphor {

// The SAVE_TARGETS handshake: a window of its own asks the owner of CLIPBOARD_MANAGER to save
// the clipboard and receives the answer, which the manager sends once it has fetched the text.
class X11ClipboardHandOver : public ClipboardHandOver, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    explicit X11ClipboardHandOver(xcb_connection_t* connection);
    ~X11ClipboardHandOver() override;

    bool askManagerToSave() override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    xcb_connection_t* connection_;
    xcb_window_t requestor_ = XCB_NONE;
};

} // namespace glyphor
