/*
 * Shows the clipboard's text in the set while the set has no text open. A clipboard change asks
 * for a read only while following, and the answer, or its absence, fills or empties the set.
 * Opening a text stops following and closing one starts it again, each through follow. Follow
 * forgets the text last shown, so the next answer is shown even if it has not changed.
 */
#include "overview/ClipboardShown.h"

#include "clipboard/SystemClipboard.h"
#include "set/SetModel.h"

namespace glyphor {

ClipboardShown::ClipboardShown(SetModel& set, QObject* parent) : QObject(parent), set_(set) {
    SystemClipboard& clipboard = SystemClipboard::instance();
    connect(&clipboard, &SystemClipboard::changed, this, [this, &clipboard] {
        if (following_)
            clipboard.readText();
    });
    connect(&clipboard, &SystemClipboard::textRead, this, &ClipboardShown::show);
    connect(&clipboard, &SystemClipboard::textUnknown, this, &ClipboardShown::showSilent);
    connect(&set, &SetModel::textOpened, this, [this] { follow(false); });
    connect(&set, &SetModel::textClosed, this, [this] { follow(true); });
    follow(!set.text());
}

void ClipboardShown::follow(bool follow) {
    following_ = follow;
    shown_.reset();
    if (silent_) {
        silent_ = false;
        emit silenceChanged();
    }
    if (follow)
        SystemClipboard::instance().readText();
}

// The same text comes again when another window reads it too.
void ClipboardShown::show(const QString& text) {
    // After a silence the set was emptied, so the same text as before has to be shown again.
    if (!following_ || (!silent_ && shown_ && *shown_ == text))
        return;
    shown_ = text;
    set_.showReadOnly(text);
    if (silent_) {
        silent_ = false;
        emit silenceChanged();
    }
}

void ClipboardShown::showSilent() {
    if (!following_)
        return;
    shown_.reset();
    set_.showNothing();
    if (!silent_) {
        silent_ = true;
        emit silenceChanged();
    }
}

} // namespace glyphor

#include "moc_ClipboardShown.cpp"
