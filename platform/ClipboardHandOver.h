#pragma once

#include <QObject>

#include <memory>

namespace glyphor {

// Hands the text this program has put on the clipboard to the desktop's clipboard manager, so
// that it outlives the program: on X11 the SAVE_TARGETS request to the owner of
// CLIPBOARD_MANAGER, which fetches the text and confirms.
class ClipboardHandOver : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Sends the request; false when no manager runs, and then no answer follows.
    virtual bool askManagerToSave() = 0;

signals:
    // The manager has saved the text, or refused to.
    void answered(bool saved);
};

// The hand-over of the platform the program runs on, or null where it has none (offscreen, or a
// build without X11).
std::unique_ptr<ClipboardHandOver> makeClipboardHandOver();

} // namespace glyphor
