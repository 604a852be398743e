#pragma once

#include "tests/reliability/Action.h"
#include "tests/reliability/ObservedState.h"
#include "tests/support/EditorDriver.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class QLineEdit;
class QPlainTextEdit;

namespace reliability {

// Applies the actions of a random sequence to the real windows of one program run, the way a
// user's input reaches them, and reads back what the comparison needs. The editor window
// itself is started, driven and destroyed by an EditorDriver.
//
// While the modal info window is open, input meant for the editor is sent the way the window
// system sends it (to the editor's top-level window), where Qt's modality has its say; sent
// straight to a widget it would bypass modality, which no user can do. Without a modal window,
// presses and keys go straight to the widget under the point or to the text box, which spares
// the event loop and lets a press land where the pointer did not move first. Keys for the
// window's shortcuts, the options and the overview go to the focused control of the active
// window, as the keyboard sends them.
class ProgramDriver {
public:
    ProgramDriver();
    ProgramDriver(const ProgramDriver&) = delete;
    ProgramDriver& operator=(const ProgramDriver&) = delete;

    void apply(const Action& action);

    // A fresh editor window after the program ended, as the next start of the program.
    void startAgain();

    ObservedState observed(int programEnds) const;

    // Problems of the test harness itself (a window that would not become active), to show
    // next to a difference.
    const QStringList& notes() const { return notes_; }

private:
    void start();

    glyphor::EditorWindow& editor() const { return editor_->editor(); }
    QWidget& surface() const { return editor_->surface(); }
    QLineEdit& lineEdit(TextBox box) const;
    QPlainTextEdit* collectionBox() const;
    static QWidget* infoWindow();
    bool editorOpen() const;
    static bool blocked();

    void moveExact(QPointF twips);
    void press(const Action& action);
    void doubleClick(QPoint surfacePixel);
    void editEditorBox(const Action& action);
    void editCollection(const Action& action);
    void editText(QWidget& box, const Action& action, QKeyCombination toEnd);
    static void typeInto(QWidget& widget, const QString& text);
    void menu(MenuEntry entry);
    void shortcut(const Action& action);
    void choose(const Action& action);
    void editorHistory(const Action& action, bool redo);
    void pasteCode(const Action& action);
    void showOverview(const Action& action);
    void focusGlyph(int index);
    void openGlyph(const Action& action);
    void replaceLine(const Action& action);
    void goOn(const Action& action);
    void pasteLine(const Action& action);
    void eraseLine(int index);
    void collectionHistory(bool redo);
    // A key pressed on the focused control of the editor, the window active.
    void keyOnEditor(const QString& focus, Qt::Key key, Qt::KeyboardModifiers modifiers);
    static QWidget* overview();
    static QWidget& glyphGrid(const QWidget& overview);
    static void waitForClipboard();
    void observeOverview(ObservedState& s) const;
    void keyToBlockedEditor(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text = {});
    void clickBlockedEditor(QPoint windowPoint, Qt::MouseButton button,
                            Qt::KeyboardModifiers modifiers);
    void activate(QWidget& window);
    void placeNewCollectionWindow();
    void placeNewOverview();

    // A new driver for each start of the program: the old one takes its windows with it.
    std::unique_ptr<glyphor::test::EditorDriver> editor_;
    QPointer<QWidget> placedCollection_;
    QPointer<QWidget> placedOverview_;
    QStringList notes_;
};

} // namespace reliability
