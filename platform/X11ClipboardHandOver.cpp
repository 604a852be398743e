/*
 * Performs the SAVE_TARGETS request on the program's own X connection. askManagerToSave first
 * checks that some client owns CLIPBOARD_MANAGER. On first use it creates one hidden input-only
 * window, then asks the manager to convert into a property of that window. The native event
 * filter, installed at construction, picks the manager's SelectionNotify for that window out of
 * Qt's event stream and turns it into answered.
 */
#include "platform/X11ClipboardHandOver.h"

#include "platform/X11.h"

#include <QCoreApplication>

namespace glyphor {

std::unique_ptr<ClipboardHandOver> makeClipboardHandOver() {
    xcb_connection_t* connection = x11::connection();
    if (!connection)
        return nullptr;
    return std::make_unique<X11ClipboardHandOver>(connection);
}

X11ClipboardHandOver::X11ClipboardHandOver(xcb_connection_t* connection) : connection_(connection) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11ClipboardHandOver::~X11ClipboardHandOver() {
    if (requestor_ != XCB_NONE)
        xcb_destroy_window(connection_, requestor_);
}

bool X11ClipboardHandOver::askManagerToSave() {
    const xcb_atom_t manager = x11::internAtom(connection_, "CLIPBOARD_MANAGER");
    if (x11::selectionOwner(connection_, manager) == XCB_NONE)
        return false;
    // The window is made once and reused for later requests; the destructor destroys it.
    if (requestor_ == XCB_NONE) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        requestor_ = xcb_generate_id(connection_);
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, requestor_, screen->root, 0, 0, 1, 1,
                          0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    }
    xcb_convert_selection(connection_, requestor_, manager,
                          x11::internAtom(connection_, "SAVE_TARGETS"),
                          x11::internAtom(connection_, "_GLYPHOR_SAVED"), XCB_CURRENT_TIME);
    // Nothing waits for a reply, so the request is flushed to leave at once.
    xcb_flush(connection_);
    return true;
}

bool X11ClipboardHandOver::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (requestor_ == XCB_NONE || eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The mask drops the bit X sets on events that another client sent, as the manager's answer
    // is.
    if ((event->response_type & 0x7f) != XCB_SELECTION_NOTIFY)
        return false;
    const auto* notify = reinterpret_cast<const xcb_selection_notify_event_t*>(event);
    if (notify->requestor != requestor_)
        return false;
    // The manager answers with the property it was given when it has saved the text, and with
    // none when it refuses.
    emit answered(notify->property != XCB_ATOM_NONE);
    return true;
}

} // namespace glyphor
