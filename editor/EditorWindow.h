#pragma once

#include "model/CodeLine.h"
#include "model/EditState.h"
#include "model/SegmentArray.h"
#include "model/SegmentNavigation.h"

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
class EditHistory;
class OverviewWindow;
struct Character;
class LineSurface;
class SegmentFigure;

// The editor window: the segment figure, the character name, the three output formats, the code
// line and the buttons that copy, gather and clear it. Each control event has one short
// handler; most end in one of the two shared procedures, updateCode() and endProgram(). The
// pointer and the keyboard work the figure through the same two steps: highlight a segment,
// then switch the highlighted one.
class EditorWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit EditorWindow(QWidget* parent = nullptr);
    ~EditorWindow() override;

    const SegmentArray& segments() const { return segments_; }
    // The segment the pointer or an arrow last highlighted; noSegment until then.
    int activeSegment() const { return segments_.highlightedSegment(); }
    Color litColor() const { return litColor_; }
    int highlightMode() const { return highlightMode_; }
    CollectionWindow* collectionWindow() const;

    // Shows a character in the figure, the character box and the code line, and brings this
    // window to the front.
    void showCharacter(const Character& character);

private:
    void createMenu();
    void createEditEntries(QMenu& editMenu);
    void createControls();
    void showFigure();
    void connectHandlers();
    void load();

    void highlightSegmentAt(QPointF twips);
    void moveHighlight(Direction direction);
    void highlightSegment(int segment);
    void toggleActiveSegment();
    void toggleSegment(int segment);
    void clearFigure();
    void pasteCode();
    void showCodeLine(const Character& line);
    void invertFigure();
    void mirrorLeftRight();
    void mirrorTopBottom();
    void openMenuBar();
    void copyCode();
    void collectCode();
    void showInfo();
    void showOverview();

    void updateCode();
    void endProgram();

    OutputFormat outputFormat() const;
    QRadioButton& optionFor(OutputFormat format) const;

    // Edits go through the undo history, which shows each state through showState().
    CodeBytes litSegments() const;
    EditState currentState(bool withLabel) const;
    void edit(const EditState& after);
    void showState(const EditState& state);

    SegmentArray segments_;
    int highlightMode_ = 0;
    Color litColor_ = 0;

    LineSurface* surface_ = nullptr;
    SegmentFigure* figure_ = nullptr;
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
    ClipboardCodeLine* pastedLine_ = nullptr;
    QAction* invertAction_ = nullptr;
    QAction* mirrorLeftRightAction_ = nullptr;
    QAction* mirrorTopBottomAction_ = nullptr;
    EditHistory* history_ = nullptr;
    QAction* overviewAction_ = nullptr;

    // The collection window has no owner; it deletes itself when closed.
    QPointer<CollectionWindow> collection_;
    // Nor has the overview; it goes with this window at the latest, as it asks it for the
    // chosen output format.
    QPointer<OverviewWindow> overview_;
};

} // namespace glyphor
