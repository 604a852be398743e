#pragma once

#include <QString>
#include <QWidget>

#include <memory>

class QLineEdit;

namespace glyphor {
class EditorWindow;
class CollectionWindow;
} // namespace glyphor

// One fresh, shown editor window per test, driven the way the user drives it, together with
// the windows it opens. Whatever is still around when the session ends is destroyed without
// running close handlers, so one test's windows never reach the next test.
class EditorSession {
public:
    EditorSession();
    ~EditorSession();
    EditorSession(const EditorSession&) = delete;
    EditorSession& operator=(const EditorSession&) = delete;

    glyphor::EditorWindow& form1() const { return *form1_; }
    QLineEdit& code() const;
    QLineEdit& zeichen() const;

    // A click on the button that appends the code line to the collection window.
    void collect() const;
    // Triggers the menu action of EditorWindow with this object name.
    void trigger(const QString& actionName) const;

private:
    std::unique_ptr<glyphor::EditorWindow> form1_;
};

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
glyphor::CollectionWindow* visibleCollectionWindow();

// Runs the deletions that windows closed with WA_DeleteOnClose have queued.
void processDeferredDeletes();

QString clipboardText();
void putOnClipboard(const QString& text);
