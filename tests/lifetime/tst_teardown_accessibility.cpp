// Every window closes and goes while assistive technology asks about what it hears of: no
// accessible item may read what its window has already destroyed. Meant to run under
// AddressSanitizer, which reports such a read; without it the test still checks that each
// window goes and that the questions were asked.
//
// Qt tells an update handler of every event, but widgets send most events only while a bridge
// to assistive technology is active, and the offscreen platform has none. So the questions are
// also asked as a screen reader asks them whenever something goes: each time a widget of the
// window is destroyed, about every widget of it that still stands.

#include "collection/CollectionWindow.h"
#include "editor/EditorWindow.h"
#include "overview/OverviewWindow.h"
#include "clipboard/SystemClipboard.h"
#include "set/SetModel.h"
#include "tests/main/TestMain.h"
#include "workbench/Workbench.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace glyphor;

namespace {

int questionsAsked = 0;

// What a screen reader asks about an item: its name, description, role and state, and the same
// of each of its children.
void askAbout(QAccessibleInterface* item, int depth) {
    if (!item || !item->isValid())
        return;
    ++questionsAsked;
    (void)item->text(QAccessible::Name);
    (void)item->text(QAccessible::Description);
    (void)item->role();
    (void)item->state();
    (void)item->rect();
    const int children = item->childCount();
    if (depth == 0)
        return;
    for (int i = 0; i < children; ++i)
        askAbout(item->child(i), depth - 1);
}

void askAboutEvent(QAccessibleEvent* event) {
    // An item that is going is only named by its id; asking it more would be the caller's fault.
    if (event->type() == QAccessible::ObjectDestroyed)
        return;
    askAbout(event->accessibleInterface(), 1);
}

bool isAncestor(const QObject* candidate, const QObject* of) {
    for (const QObject* p = of->parent(); p; p = p->parent()) {
        if (p == candidate)
            return true;
    }
    return false;
}

// Asks about the window's standing widgets each time one of its widgets goes. Widgets in the
// middle of going (the one destroyed and those whose children are being deleted) are not asked:
// that would be the asker's fault, not the window's.
void askWhileGoing(QWidget& window) {
    auto widgets = std::make_shared<QList<QPointer<QWidget>>>();
    *widgets << QPointer<QWidget>(&window);
    for (QWidget* w : window.findChildren<QWidget*>())
        *widgets << QPointer<QWidget>(w);
    for (const QPointer<QWidget>& w : *widgets) {
        QObject::connect(w.data(), &QObject::destroyed, [widgets](QObject* gone) {
            for (const QPointer<QWidget>& standing : *widgets) {
                if (standing && standing.data() != gone && !isAncestor(standing.data(), gone))
                    askAbout(QAccessible::queryAccessibleInterface(standing.data()), 1);
            }
        });
    }
}

template <typename T> T& child(const QObject& parent, const char* name) {
    T* found = parent.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no %s", name);
    return *found;
}

void processDeletes() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestTeardownAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void editorWithFigureInUse();
    void editorEndsEveryWindow();
    void collectionWindow();
    void infoDialog();
    void overviewWindow();
};

void TestTeardownAccessibility::initTestCase() {
    // Qt hands every event to the handler, active or not; widgets announce showing, hiding and
    // the focus in any case. Whether isActive() then says so is the platform's affair: the
    // offscreen platform has no bridge to assistive technology, so it keeps saying no.
    QAccessible::installUpdateHandler(askAboutEvent);
    QAccessible::setActive(true);
}

void TestTeardownAccessibility::init() {
    questionsAsked = 0;
}

void TestTeardownAccessibility::cleanupTestCase() {
    QAccessible::installUpdateHandler(nullptr);
}

// The figure has the focus, a segment is highlighted and lit: its items answer from the
// document until the surface and everything on it have gone.
void TestTeardownAccessibility::editorWithFigureInUse() {
    auto* editor = new EditorWindow;
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    QWidget& figure = child<QWidget>(*editor, "Figur");
    figure.setFocus();
    QTest::keyClick(&figure, Qt::Key_Left);
    QTest::keyClick(&figure, Qt::Key_Space);
    QVERIFY(editor->document().isLit(editor->activeSegment()));
    QPointer<EditorWindow> alive(editor);
    askWhileGoing(*editor);
    editor->close();
    delete editor;
    processDeletes();
    QVERIFY(!alive);
    QVERIFY(questionsAsked > 0);
}

void TestTeardownAccessibility::editorEndsEveryWindow() {
    auto* editor = new EditorWindow;
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    child<QToolButton>(*editor, "Command_Zwischenablage").click();
    child<QAction>(*editor, "men_ansicht_zeichensatz").trigger();
    QPointer<CollectionWindow> collection(editor->collectionWindow());
    QPointer<OverviewWindow> overview;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* o = qobject_cast<OverviewWindow*>(w))
            overview = o;
    }
    QVERIFY(collection);
    QVERIFY(overview);
    askWhileGoing(*editor);
    askWhileGoing(*collection);
    askWhileGoing(*overview);
    child<QAction>(*editor, "men_datei_Ende").trigger();
    processDeletes();
    QVERIFY(!collection);
    delete editor;
    processDeletes();
    QVERIFY(!overview);
    QVERIFY(questionsAsked > 0);
}

void TestTeardownAccessibility::collectionWindow() {
    SetModel set;
    QPointer<CollectionWindow> window = new CollectionWindow(set); // deletes itself when closed
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    set.appendLine(QStringLiteral("Case \"A\": i2cOut 119 : i2cOut 34"), OutputFormat::WithCode);
    askWhileGoing(*window);
    window->close();
    processDeletes();
    QVERIFY(!window);
    QVERIFY(questionsAsked > 0);
}

void TestTeardownAccessibility::infoDialog() {
    EditorWindow editor;
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    child<QAction>(editor, "men_info").trigger();
    QPointer<QDialog> dialog = editor.findChild<QDialog*>();
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    askWhileGoing(*dialog);
    dialog->close();
    processDeletes();
    QVERIFY(!dialog);
    QVERIFY(questionsAsked > 0);
}

void TestTeardownAccessibility::overviewWindow() {
    Workbench workbench(SystemClipboard::instance());
    QPointer<OverviewWindow> window = new OverviewWindow(workbench); // deletes itself when closed
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->setFocus();
    askWhileGoing(*window);
    window->close();
    processDeletes();
    QVERIFY(!window);
    QVERIFY(questionsAsked > 0);
}

GLYPHOR_TEST_MAIN(TestTeardownAccessibility)
#include "tst_teardown_accessibility.moc"
