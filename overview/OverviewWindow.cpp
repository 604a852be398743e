#include "overview/OverviewWindow.h"

#include "overview/CharacterSource.h"
#include "overview/GlyphGrid.h"
#include "resources/Pictures.h"

#include <QEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace glyphor {

namespace {

QString skippedText(int skipped) {
    return skipped == 1 ? QStringLiteral("1 Zeile übersprungen")
                        : QStringLiteral("%1 Zeilen übersprungen").arg(skipped);
}

} // namespace

OverviewWindow::OverviewWindow(std::function<OutputFormat()> chosenFormat, QWidget* parent)
    : QWidget(parent) {
    qRegisterMetaType<glyphor::Character>();
    setObjectName(QStringLiteral("Zeichensatz"));
    setWindowTitle(QStringLiteral("Zeichensatz"));
    setWindowIcon(QIcon(pictures::gear));
    setAttribute(Qt::WA_DeleteOnClose);

    source_ = new CharacterSource(std::move(chosenFormat), this);
    skippedLabel_ = new QLabel(this);
    skippedLabel_->setObjectName(QStringLiteral("Uebersprungen"));
    skippedLabel_->hide();
    silentLabel_ = new QLabel(QStringLiteral("Die Zwischenablage antwortet nicht"), this);
    silentLabel_->setObjectName(QStringLiteral("Zwischenablage_antwortet_nicht"));
    silentLabel_->hide();
    scrollArea_ = new QScrollArea(this);
    scrollArea_->setObjectName(QStringLiteral("Glyphen_Rollbereich"));
    // The grid is as wide as the view and as tall as its rows; the window sizes it itself, so
    // that a change of the set resizes it at once. The bar stays, so the width never flips.
    scrollArea_->setWidgetResizable(false);
    scrollArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scrollArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab goes to the glyphs, not to the frame around them.
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    grid_ = new GlyphGrid(source_->set());
    grid_->setObjectName(QStringLiteral("Glyphen"));
    grid_->setAccessibleName(QStringLiteral("Zeichen"));
    grid_->setAccessibleDescription(QStringLiteral(
        "Pfeiltasten wählen ein Zeichen, Eingabe oder Klicken öffnet es im Editor."));
    scrollArea_->setWidget(grid_); // the scroll area owns the grid from here on
    scrollArea_->viewport()->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(skippedLabel_);
    layout->addWidget(silentLabel_);
    layout->addWidget(scrollArea_);

    connect(source_, &CharacterSource::changed, this, &OverviewWindow::showChange);
    connect(grid_, &GlyphGrid::characterChosen, this, &OverviewWindow::characterChosen);
    connect(grid_, &GlyphGrid::focusedCellMoved, this, &OverviewWindow::scrollToCell);
    resize(680, 460);
}

void OverviewWindow::follow(QTextDocument* document) {
    source_->follow(document);
}

bool OverviewWindow::followsClipboard() const {
    return source_->followsClipboard();
}

bool OverviewWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == scrollArea_->viewport() && event->type() == QEvent::Resize)
        fitGrid();
    return QWidget::eventFilter(watched, event);
}

void OverviewWindow::fitGrid() {
    const QSize view = scrollArea_->viewport()->size();
    grid_->resize(view.width(), std::max(view.height(), grid_->heightForWidth(view.width())));
}

void OverviewWindow::showChange(int firstGlyph, bool repeatsChanged) {
    const CharacterSet& set = source_->set();
    skippedLabel_->setText(skippedText(set.skipped()));
    skippedLabel_->setVisible(set.skipped() > 0);
    silentLabel_->setVisible(source_->clipboardSilent());
    fitGrid();
    grid_->showChange(firstGlyph, repeatsChanged);
    // Glyphs added at the end come into view, as the collection window shows its new line. An
    // append re-reads the line it follows, which may be the last glyph.
    const int count = set.glyphCount();
    if (shownGlyphs_ > 0 && firstGlyph >= shownGlyphs_ - 1 && count > shownGlyphs_) {
        scrollToCell(grid_->cellRect(count - 1));
    }
    shownGlyphs_ = count;
}

// The margins reach a pixel past the cell: a centre rounds down, and ensureVisible() leaves the
// last pixel it is given out.
void OverviewWindow::scrollToCell(const QRect& cell) {
    scrollArea_->ensureVisible(cell.center().x(), cell.center().y(), cell.width() / 2 + 1,
                               cell.height() / 2 + 1);
}

} // namespace glyphor
