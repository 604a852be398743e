#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QAction;
class QRect;
class QWidget;

namespace glyphor {

class CollectionWindow;
class OverviewWindow;
class WindowGeometryMemory;
class Workbench;
struct Character;

// The windows that show the set beside the editor: who creates, shows, closes and deletes the
// collection window "Zwischenablage" and the overview "Zeichensatz". Neither has an owner, and
// each deletes itself when closed; both go with the editor at the latest. The collection window
// comes whenever the set's text opens, by whatever use case, shows that text and goes when it
// closes; closing the window closes the text through the workbench.
class SetWindows : public QObject {
    Q_OBJECT

public:
    SetWindows(Workbench& workbench, QWidget& editor);
    ~SetWindows() override;

    CollectionWindow* collection() const;
    // Entries of the editor's that every collection window offers as well.
    void lendToCollection(const QList<QAction*>& entries) { lentToCollection_ = entries; }

    // The collection window in front, opening the set's text if it is not open.
    void showCollection();
    // The overview in front; a new one opens where it last closed, or else beside the editor
    // and the collection window, off the figure.
    void showOverview(const QRect& figureOnScreen);
    // The editor closes: the overview goes with it.
    void closeOverview();

signals:
    // A glyph of the overview was chosen; `line` is its line of the collection's text, or -1.
    void characterChosen(const glyphor::Character& character, int line);

private:
    void openCollectionWindow();
    void closeCollectionWindow();

    Workbench& workbench_;
    QList<QAction*> lentToCollection_;
    QWidget& editor_;
    QPointer<CollectionWindow> collection_;
    QPointer<OverviewWindow> overview_;
    // Where the overview was when it last closed, for this run only.
    WindowGeometryMemory* overviewPlace_ = nullptr;
};

} // namespace glyphor
