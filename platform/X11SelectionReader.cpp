#include "platform/X11SelectionReader.h"

#include "platform/X11.h"

#include <QCoreApplication>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace glyphor {

namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

// The whole property, deleted as it is read: for INCR the deletion asks the owner for the next
// piece. The X server itself answers this, not the owner, so it never hangs.
std::unique_ptr<xcb_get_property_reply_t, FreeReply>
takeProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property) {
    return std::unique_ptr<xcb_get_property_reply_t, FreeReply>(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 1, window, property,
                                                XCB_GET_PROPERTY_TYPE_ANY, 0, UINT32_MAX / 4),
                               nullptr));
}

QByteArray bytesOf(xcb_get_property_reply_t& reply) {
    return QByteArray(static_cast<const char*>(xcb_get_property_value(&reply)),
                      xcb_get_property_value_length(&reply));
}

} // namespace

std::unique_ptr<SelectionReader> makeSelectionReader() {
    xcb_connection_t* connection = x11::connection();
    if (!connection)
        return nullptr;
    return std::make_unique<X11SelectionReader>(connection);
}

X11SelectionReader::X11SelectionReader(xcb_connection_t* connection)
    : connection_(connection), clipboard_(x11::internAtom(connection, "CLIPBOARD")),
      utf8String_(x11::internAtom(connection, "UTF8_STRING")),
      incremental_(x11::internAtom(connection, "INCR")) {
    for (std::size_t i = 0; i < properties_.size(); ++i) {
        const std::string name = "_GLYPHOR_CLIPBOARD_TEXT_" + std::to_string(i);
        properties_[i] = x11::internAtom(connection, name.c_str());
    }
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11SelectionReader::~X11SelectionReader() {
    if (requestor_ != XCB_NONE)
        xcb_destroy_window(connection_, requestor_);
}

void X11SelectionReader::ask() {
    abandon();
    if (requestor_ == XCB_NONE) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        requestor_ = xcb_generate_id(connection_);
        // The property's changes tell when the next piece of a large text has come.
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, requestor_, screen->root, 0, 0, 1, 1,
                          0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                          &events);
    }
    property_ = properties_[requests_++ % properties_.size()];
    xcb_delete_property(connection_, requestor_, property_);
    convert(utf8String_);
}

void X11SelectionReader::abandon() {
    property_ = XCB_NONE;
    inPieces_ = false;
    pieces_.clear();
}

void X11SelectionReader::convert(xcb_atom_t target) {
    target_ = target;
    xcb_convert_selection(connection_, requestor_, clipboard_, target, property_, XCB_CURRENT_TIME);
    xcb_flush(connection_);
}

bool X11SelectionReader::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (property_ == XCB_NONE || eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & 0x7f) {
    case XCB_SELECTION_NOTIFY: {
        const auto& notify = *reinterpret_cast<const xcb_selection_notify_event_t*>(event);
        if (notify.requestor != requestor_)
            return false;
        // An answer to an abandoned request names another property, or none.
        if (notify.property == property_ ||
            (notify.property == XCB_ATOM_NONE && notify.target == target_))
            selectionNotified(notify);
        return true;
    }
    case XCB_PROPERTY_NOTIFY: {
        const auto& notify = *reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (notify.window != requestor_)
            return false;
        propertyChanged(notify);
        return true;
    }
    default:
        return false;
    }
}

void X11SelectionReader::selectionNotified(const xcb_selection_notify_event_t& notify) {
    if (inPieces_)
        return;
    // An owner that has no UTF-8 may still have Latin-1; one that has neither has no text.
    if (notify.property == XCB_ATOM_NONE) {
        if (target_ == utf8String_)
            convert(XCB_ATOM_STRING);
        else
            finish({}, XCB_ATOM_STRING);
        return;
    }
    const auto reply = takeProperty(connection_, requestor_, property_);
    xcb_flush(connection_);
    if (!reply) {
        finish({}, XCB_ATOM_STRING);
    } else if (reply->type == incremental_) {
        // Deleting the INCR property has asked for the first piece.
        inPieces_ = true;
        pieces_.clear();
    } else {
        finish(bytesOf(*reply), reply->type);
    }
}

void X11SelectionReader::propertyChanged(const xcb_property_notify_event_t& notify) {
    if (!inPieces_ || notify.atom != property_ || notify.state != XCB_PROPERTY_NEW_VALUE)
        return;
    const auto reply = takeProperty(connection_, requestor_, property_);
    xcb_flush(connection_);
    if (!reply) {
        finish({}, XCB_ATOM_STRING);
        return;
    }
    // An empty piece ends the transfer.
    const QByteArray piece = bytesOf(*reply);
    if (piece.isEmpty()) {
        finish(pieces_, piecesType_);
        return;
    }
    piecesType_ = reply->type;
    pieces_ += piece;
}

// The bytes come by value: abandoning the request clears the pieces they may be.
void X11SelectionReader::finish(QByteArray bytes, xcb_atom_t type) {
    abandon();
    emit answered(type == XCB_ATOM_STRING ? QString::fromLatin1(bytes) : QString::fromUtf8(bytes));
}

} // namespace glyphor
