/*
 * Keeps the program running after its last window closes while it owns clipboard text.
 * lastWindowClosed quits at once, or sets serving_ and asks an X11 clipboard manager to save the
 * text. The native filter quits when the manager confirms, and clipboardChanged quits once another
 * program owns the clipboard.
 */
#include "ClipboardKeeper.h"

#include "X11.h"

#include <QApplication>
#include <QClipboard>

namespace glyphor {

ClipboardKeeper::ClipboardKeeper(QApplication& app) {
    // Otherwise Qt quits as the last window closes, before the text is handed on.
    QApplication::setQuitOnLastWindowClosed(false);
    connect(&app, &QGuiApplication::lastWindowClosed, this, &ClipboardKeeper::lastWindowClosed);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this,
            &ClipboardKeeper::clipboardChanged);
    app.installNativeEventFilter(this);
}

ClipboardKeeper::~ClipboardKeeper() {
    if (xcb_connection_t* connection = saveRequestor_ ? x11::connection() : nullptr)
        xcb_destroy_window(connection, saveRequestor_);
}

void ClipboardKeeper::lastWindowClosed() {
    if (!QApplication::clipboard()->ownsClipboard()) {
        QCoreApplication::quit();
        return;
    }
    // Only from here on does losing the clipboard end the program.
    serving_ = true;
    askManagerToSave();
}

void ClipboardKeeper::clipboardChanged() {
    if (serving_ && !QApplication::clipboard()->ownsClipboard())
        QCoreApplication::quit();
}

bool ClipboardKeeper::askManagerToSave() {
    xcb_connection_t* connection = x11::connection();
    if (!connection)
        return false;
    const xcb_atom_t manager = x11::internAtom(connection, "CLIPBOARD_MANAGER");
    if (x11::selectionOwner(connection, manager) == XCB_NONE)
        return false;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    // A conversion must name a window to answer to; an input-only 1 x 1 child of the root serves.
    saveRequestor_ = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, saveRequestor_, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    // The manager is to convert to SAVE_TARGETS and reply through the _GLYPHOR_SAVED property of
    // that window.
    xcb_convert_selection(connection, saveRequestor_, manager,
                          x11::internAtom(connection, "SAVE_TARGETS"),
                          x11::internAtom(connection, "_GLYPHOR_SAVED"), XCB_CURRENT_TIME);
    xcb_flush(connection);
    return true;
}

bool ClipboardKeeper::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (!saveRequestor_ || eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by another client; masking it lets such a SelectionNotify
    // match too.
    if ((event->response_type & 0x7f) != XCB_SELECTION_NOTIFY)
        return false;
    const auto* notify = reinterpret_cast<const xcb_selection_notify_event_t*>(event);
    if (notify->requestor != saveRequestor_)
        return false;
    // The manager answers with the property it was given when it has saved the text, and with
    // none when it refuses; then the text stays served here until someone takes the clipboard.
    if (notify->property != XCB_ATOM_NONE)
        QCoreApplication::quit();
    return true;
}

} // namespace glyphor
