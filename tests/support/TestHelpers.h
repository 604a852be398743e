#pragma once

#include <QString>
#include <QWidget>

namespace glyphor::test {

// The child with this object name; a missing one ends the test run, as nothing can be checked.
template <typename T> T& requireChild(const QWidget& parent, const QString& name) {
    T* found = parent.findChild<T*>(name);
    if (!found)
        qFatal("%s has no child %s", qPrintable(parent.objectName()), qPrintable(name));
    return *found;
}

// The visible top-level window with this object name, or null: a closed window may linger,
// hidden, until its deferred deletion runs.
QWidget* visibleTopLevel(const QString& objectName);

// How many visible top-level windows have this object name: a second copy of a window shows.
int visibleTopLevels(const QString& objectName);

// Runs the deletions that windows closed with WA_DeleteOnClose have queued.
void processDeferredDeletes();

// A caption as the user reads it: without the "&" that marks its access key, and "&&", which
// shows one "&", as that one.
QString withoutAccessKey(const QString& caption);

QString clipboardText();
// As another program copying the text.
void putOnClipboard(const QString& text);

} // namespace glyphor::test
