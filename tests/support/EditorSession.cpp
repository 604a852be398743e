/*
 * Gives each test one shown EditorWindow, plus free helpers for finding windows and children and
 * for the clipboard. The constructor ends the run if the window is never exposed. The destructor
 * deletes the collection and info windows, then the editor, then flushes queued deletions, so no
 * window outlives the test.
 */
#include "EditorSession.h"

#include "EditorWindow.h"
#include "CollectionWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

EditorSession::EditorSession() : form1_(std::make_unique<glyphor::EditorWindow>()) {
    form1_->show();
    // A window that never appears would leave nothing to drive, so the whole run stops.
    if (!QTest::qWaitForWindowExposed(form1_.get()))
        qFatal("Form1 was not exposed");
}

EditorSession::~EditorSession() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const QString name = window->objectName();
        if (name == QLatin1String("Form2") || name == QLatin1String("Info_Dialog"))
            delete window;
    }
    form1_.reset();
    processDeferredDeletes();
}

QLineEdit& EditorSession::code() const {
    return requireChild<QLineEdit>(*form1_, QStringLiteral("Code"));
}

QLineEdit& EditorSession::zeichen() const {
    return requireChild<QLineEdit>(*form1_, QStringLiteral("Zeichen"));
}

void EditorSession::collect() const {
    // With no position given, mouseClick presses at the button's middle and does not move the
    // pointer.
    QTest::mouseClick(&requireChild<QToolButton>(*form1_, QStringLiteral("Command_Zwischenablage")),
                      Qt::LeftButton);
}

void EditorSession::trigger(const QString& actionName) const {
    requireChild<QAction>(*form1_, actionName).trigger();
}

QWidget* visibleTopLevel(const QString& objectName) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == objectName && window->isVisible())
            return window;
    }
    return nullptr;
}

glyphor::CollectionWindow* visibleCollectionWindow() {
    // CollectionWindow declares no meta-object of its own, so qobject_cast cannot name it.
    return dynamic_cast<glyphor::CollectionWindow*>(visibleTopLevel(QStringLiteral("Form2")));
}

void processDeferredDeletes() {
    // A null receiver sends the posted DeferredDelete events of every object, not just one window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString clipboardText() {
    return QGuiApplication::clipboard()->text();
}

void putOnClipboard(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}
