#pragma once

#include "figure/FigureSurface.h"
#include "model/CodeLine.h"
#include "workbench/Workbench.h"

#include <QMainWindow>

class QLabel;
class QLineEdit;
class QToolButton;

namespace glyphor {

class CollectionWindow;
class EditorMenus;
class FormOptions;
struct Character;
class SetWindows;

// The editor window: the segment figure, the character name, the three output formats, the code
// line and the buttons that copy, gather and clear it, and the menus. It holds menus, controls
// and their wiring: what they do is the workbench's (workbench/Workbench.h), and what they show
// is the workbench's character document and set. The figure's surface works the figure and
// paints it from the document by itself. The set's other windows come and go with SetWindows.
class EditorWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit EditorWindow(QWidget* parent = nullptr);
    ~EditorWindow() override;

    const Workbench& workbench() const { return workbench_; }
    const CharacterDocument& document() const { return workbench_.document(); }
    const SetModel& set() const { return workbench_.set(); }
    // The segment the pointer or an arrow last highlighted; noSegment until then.
    int activeSegment() const { return document().highlightedSegment(); }
    CollectionWindow* collectionWindow() const;

    // Shows a character in the figure, the character box and the code line, and brings this
    // window to the front.
    void showCharacter(const Character& character);
    // The same for the character of a line of the set's text, which the editor then is linked
    // to: "Zeile ersetzen" writes the code line over it. For -1, the same as showCharacter().
    void showCharacterOfLine(const Character& character, int line);

protected:
    // The overview goes with this window: its glyphs open characters here.
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void connectHandlers();

    void copyCode();
    void showInfo();
    void showOverview();
    void showLinkedLine();
    void completeReadySet();
    void typeOverProposedName();

    void showCodeLine();
    void showNameAndForm();
    void endProgram();

    // The surface and the controls on it refer to the workbench's set and document; members go
    // in the reverse order, so the surface and its children go before what they show.
    Workbench workbench_;
    FigureSurface surface_;

    EditorMenus* menus_ = nullptr;
    QToolButton* collectButton_ = nullptr;
    QLineEdit* nameBox_ = nullptr;
    FormOptions* formOptions_ = nullptr;
    QToolButton* copyButton_ = nullptr;
    QLineEdit* codeBox_ = nullptr;
    QToolButton* clearButton_ = nullptr;
    QLabel* banner_ = nullptr;

    SetWindows* setWindows_ = nullptr;
};

} // namespace glyphor
