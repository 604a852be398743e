#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace glyphor {

// Asks the program that owns the clipboard for its text without waiting for the answer: the
// answer arrives later, as a signal, or never (an owner that hangs). How long to wait is the
// asker's business; it abandons a request it no longer wants.
class SelectionReader : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Sends the request; an earlier one still unanswered is abandoned.
    virtual void ask() = 0;
    // Forgets the request: whatever its owner sends later is dropped.
    virtual void abandon() = 0;

signals:
    // The owner's text; empty when it offers no text (or nobody owns the clipboard).
    void answered(const QString& text);
};

// The asynchronous reader of the platform the program runs on, or null where the platform
// offers none (offscreen, Wayland, a build without X11).
std::unique_ptr<SelectionReader> makeSelectionReader();

} // namespace glyphor
