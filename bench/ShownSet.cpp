/*
 * open() drives the real editor as a user would. It shows the window, clicks the collect button,
 * appends the pasted text at the collection's end, triggers the overview entry and picks up the
 * overview window that shows. The other members rely on open() having succeeded, since text() and
 * overview() dereference what it set up.
 */
#include "bench/ShownSet.h"

#include "collection/CollectionWindow.h"
#include "overview/GlyphGrid.h"
#include "overview/OverviewWindow.h"
#include "set/LineForms.h"
#include "toolkit/QtText.h"

#include <QAction>
#include <QApplication>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolButton>

namespace glyphor::bench {

namespace {

// The first visible top-level OverviewWindow, or null when none shows.
OverviewWindow* shownOverview() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* overview = qobject_cast<OverviewWindow*>(window);
            overview && overview->isVisible())
            return overview;
    }
    return nullptr;
}

} // namespace

void settle() {
    QCoreApplication::processEvents();
    // The explicit send runs the deferred deletions that processEvents leaves waiting.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void clickOption(QRadioButton& option) {
    QStyleOptionButton style;
    style.initFrom(&option);
    const QPoint indicator =
        option.style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style, &option).center();
    QTest::mouseClick(&option, Qt::LeftButton, {}, indicator);
}

bool ShownSet::open(const QString& pasted) {
    editor_.show();
    if (!QTest::qWaitForWindowExposed(&editor_))
        return false;
    auto* collectButton = editor_.findChild<QToolButton*>(QStringLiteral("Command_Zwischenablage"));
    QAction* overviewAction = action(QStringLiteral("men_ansicht_zeichensatz"));
    if (!collectButton || !overviewAction)
        return false;
    // This click gathers the code line and opens the collection window, which is checked next.
    QTest::mouseClick(collectButton, Qt::LeftButton);
    if (!editor_.collectionWindow())
        return false;
    // As the text box pastes: the new lines carry no form of the gathered line they follow.
    QTextCursor end(&text());
    end.movePosition(QTextCursor::End);
    insertKeepingForms(end, pasted);
    settle();
    overviewAction->trigger();
    // The overview is found among the top-level windows, since triggering the entry returns
    // nothing.
    overview_ = shownOverview();
    if (!overview_ || !QTest::qWaitForWindowExposed(overview_))
        return false;
    settle();
    // Success needs the overview to show every glyph of the set, and the set to hold one line per
    // block of the collection's text.
    return overview_->grid().glyphCount() == editor_.set().glyphs().glyphCount() &&
           editor_.set().glyphs().lineCount() == text().blockCount();
}

QTextDocument& ShownSet::text() const {
    // Valid only once the collection window exists.
    return *editor_.collectionWindow()->document();
}

QAction* ShownSet::action(const QString& name) {
    // Searches all descendants; null when no object has the name.
    return editor_.findChild<QAction*>(name);
}

QRadioButton* ShownSet::option(const QString& name) {
    return editor_.findChild<QRadioButton*>(name);
}

std::vector<std::u16string> ShownSet::lines() const {
    return linesOf(text());
}

std::vector<std::u16string> linesOf(const QTextDocument& document) {
    std::vector<std::u16string> lines;
    // A document always has at least one block, so an empty one yields one empty line.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        lines.emplace_back(u16view(block.text()));
    return lines;
}

void ShownSet::choose(QAction& entry) {
    entry.trigger();
    // Unlike settle(), leaves deferred deletions pending.
    QCoreApplication::processEvents();
}

void ShownSet::undo() {
    // The undo goes through the collection's document, as its own undo would, before the repaint
    // is let through.
    text().undo();
    settle();
}

} // namespace glyphor::bench
