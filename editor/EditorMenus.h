#pragma once

#include <QObject>

class QAction;
class QMainWindow;
class QMenu;
class QWidget;

namespace glyphor {

class MenuBarFocus;
class Workbench;

// The editor's menu bar: its menus and entries with their captions, access keys, shortcuts and
// object names, and F10. The entries that work on the character alone (undo, redo, the segment
// edits, the proposal) are wired here; the window wires the others.
class EditorMenus : public QObject {
    Q_OBJECT

public:
    EditorMenus(QMainWindow& window, Workbench& workbench);

    QAction& end() const { return *endAction_; }
    QAction& copy() const { return *copyAction_; }
    QAction& paste() const { return *pasteAction_; }
    QAction& replaceLine() const { return *replaceLineAction_; }
    QAction& goOn() const { return *goOnAction_; }
    QAction& readySet() const { return *readySetAction_; }
    QAction& rewrite() const { return *rewriteAction_; }
    QAction& cTable() const { return *cTableAction_; }
    QAction& overview() const { return *overviewAction_; }
    QAction& collection() const { return *collectionAction_; }
    QAction& info() const { return *infoAction_; }

private:
    void createEditEntries(QMenu& editMenu, QWidget& window, Workbench& workbench);

    QAction* endAction_ = nullptr;
    QAction* copyAction_ = nullptr;
    QAction* pasteAction_ = nullptr;
    QAction* replaceLineAction_ = nullptr;
    QAction* goOnAction_ = nullptr;
    QAction* readySetAction_ = nullptr;
    QAction* rewriteAction_ = nullptr;
    QAction* cTableAction_ = nullptr;
    QAction* overviewAction_ = nullptr;
    QAction* collectionAction_ = nullptr;
    QAction* infoAction_ = nullptr;
    MenuBarFocus* menuBarFocus_ = nullptr;
};

} // namespace glyphor
