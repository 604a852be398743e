#pragma once

#include "character/CharacterDocument.h"
#include "figure/FigureSurface.h"
#include "model/CodeLine.h"
#include "set/SetModel.h"

#include <QMainWindow>
#include <QPointer>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;
class QToolButton;

namespace glyphor {

class ClipboardCodeLine;
class CollectionWindow;
class OverviewWindow;
struct Character;
class MenuBarFocus;
class WindowGeometryMemory;

// The editor window: the segment figure, the character name, the three output formats, the code
// line and the buttons that copy, gather and clear it. What is edited is the character
// document; the window shows it in its controls and sends their edits to it. The figure's
// surface works the figure and paints it from the document by itself. The set the character
// belongs to is the set model, which the collection window and the overview show.
class EditorWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit EditorWindow(QWidget* parent = nullptr);
    ~EditorWindow() override;

    const CharacterDocument& document() const { return document_; }
    const SetModel& set() const { return set_; }
    // The segment the pointer or an arrow last highlighted; noSegment until then.
    int activeSegment() const { return document_.highlightedSegment(); }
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
    void createMenu();
    void createEditEntries(QMenu& editMenu);
    void createControls();
    void connectHandlers();
    void load();

    void clearFigure();
    void pasteCode();
    void openMenuBar();
    void copyCode();
    void collectCode();
    void showCollection();
    void openCollection();
    void showInfo();
    void showOverview();
    void replaceLine();
    void showLinkedLine();
    bool goesOnByReplacing() const;
    void completeReadySet();
    void collectOrReplaceAndGoOn();
    void collectAndGoOn();
    void replaceAndGoOn();

    void chooseForm(OutputFormat format);
    void updateCode();
    void showLabel();
    void endProgram();

    QRadioButton& optionFor(OutputFormat format) const;

    // The set first, then the document that links to its lines: the surface and the controls
    // on it refer to both, and members go in the reverse order, so the surface and its children
    // go before what they show.
    SetModel set_;
    CharacterDocument document_;
    FigureSurface surface_;

    QToolButton* collectButton_ = nullptr;
    QLineEdit* nameBox_ = nullptr;
    QRadioButton* hexOption_ = nullptr;
    QRadioButton* decimalOption_ = nullptr;
    QRadioButton* withCodeOption_ = nullptr;
    QGroupBox* formatFrame_ = nullptr;
    QToolButton* copyButton_ = nullptr;
    QLineEdit* codeBox_ = nullptr;
    QToolButton* clearButton_ = nullptr;
    QLabel* banner_ = nullptr;
    QAction* endAction_ = nullptr;
    QAction* copyAction_ = nullptr;
    QAction* infoAction_ = nullptr;
    QAction* pasteAction_ = nullptr;
    QAction* replaceLineAction_ = nullptr;
    QAction* goOnAction_ = nullptr;
    QAction* readySetAction_ = nullptr;
    QAction* rewriteAction_ = nullptr;
    ClipboardCodeLine* pastedLine_ = nullptr;
    QAction* overviewAction_ = nullptr;
    QAction* collectionAction_ = nullptr;

    // The collection window has no owner; it deletes itself when closed.
    QPointer<CollectionWindow> collection_;
    // Nor has the overview; it goes with this window at the latest.
    QPointer<OverviewWindow> overview_;
    // Where the overview was when it last closed, for this run only.
    WindowGeometryMemory* overviewPlace_ = nullptr;
    MenuBarFocus* menuBarFocus_ = nullptr;
};

} // namespace glyphor
