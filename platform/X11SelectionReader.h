#pragma once

#include "platform/SelectionReader.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>

#include <xcb/xcb.h>

#include <array>
#include <cstddef>

namespace glyphor {

// Reads the CLIPBOARD's text as X11 clients do, on the program's own connection and without
// waiting: the owner converts the text as UTF8_STRING, or else STRING, into a property of a
// window of the reader's own, whose SelectionNotify and PropertyNotify events arrive on the
// event loop. Large texts come in pieces (INCR). Each request names another property, in turn,
// so that a late answer to an abandoned one is told apart and dropped. (One window for all
// requests: windows that come and go would confuse tools that walk the window tree.)
class X11SelectionReader : public SelectionReader, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    explicit X11SelectionReader(xcb_connection_t* connection);
    ~X11SelectionReader() override;

    void ask() override;
    void abandon() override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void convert(xcb_atom_t target);
    void selectionNotified(const xcb_selection_notify_event_t& notify);
    void propertyChanged(const xcb_property_notify_event_t& notify);
    void finish(QByteArray bytes, xcb_atom_t type);

    xcb_connection_t* connection_;
    xcb_atom_t clipboard_ = XCB_NONE;
    xcb_atom_t utf8String_ = XCB_NONE;
    xcb_atom_t incremental_ = XCB_NONE;
    std::array<xcb_atom_t, 4> properties_{};
    xcb_window_t requestor_ = XCB_NONE;
    // The property of the request under way, or none.
    xcb_atom_t property_ = XCB_NONE;
    std::size_t requests_ = 0;
    xcb_atom_t target_ = XCB_NONE;
    // An INCR transfer: the pieces so far and their type.
    bool inPieces_ = false;
    QByteArray pieces_;
    xcb_atom_t piecesType_ = XCB_NONE;
};

} // namespace glyphor
