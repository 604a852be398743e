#pragma once

#include "editor/EditorWindow.h"

#include <QString>

#include <string>
#include <vector>

class QAction;
class QRadioButton;
class QTextDocument;

namespace glyphor {

class OverviewWindow;

namespace bench {

// What the benchmarks of a whole set start from: the real editor on the platform they run on,
// its code line gathered once with the sheet button, which opens the collection window, a text
// pasted by hand after that line, and the overview shown on the collection, everything painted.
class ShownSet {
public:
    // False when a window did not show, or the collection or the overview do not hold the
    // lines they should.
    bool open(const QString& pasted);

    EditorWindow& editor() { return editor_; }
    // The collection's text.
    QTextDocument& text() const;
    OverviewWindow& overview() const { return *overview_; }
    // The editor's menu entry or option of this object name; null for none.
    QAction* action(const QString& name);
    QRadioButton* option(const QString& name);
    // The collection's lines as they stand.
    std::vector<std::u16string> lines() const;

    // A menu entry chosen, and the repaint it causes.
    static void choose(QAction& entry);
    // The collection's last edit undone by its text's own undo, everything painted.
    void undo();

private:
    EditorWindow editor_;
    OverviewWindow* overview_ = nullptr;
};

// The lines of a text document.
std::vector<std::u16string> linesOf(const QTextDocument& document);

// Lets the event loop do what is due, the repaints included, and deletes what waits for it.
void settle();

// A click on an option where it takes one, its round indicator: the blank rest of its row takes
// no press. The repaint it causes is left to the event loop.
void clickOption(QRadioButton& option);

} // namespace bench

} // namespace glyphor
