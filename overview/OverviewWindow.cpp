#include "overview/OverviewWindow.h"

#include "overview/ClipboardShown.h"
#include "overview/GlyphGrid.h"
#include "overview/PreviewRow.h"
#include "resources/Pictures.h"
#include "set/LineLink.h"
#include "set/SetModel.h"
#include "toolkit/AccessibleWindow.h"
#include "toolkit/PlainToolTip.h"
#include "toolkit/QtText.h"
#include "workbench/Workbench.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace glyphor {

namespace {

QString skippedText(int skipped) {
    return skipped == 1 ? QStringLiteral("1 Zeile übersprungen")
                        : QStringLiteral("%1 Zeilen übersprungen").arg(skipped);
}

// How many skipped lines the label's tooltip lists, and how much of each.
constexpr int listedSkippedLines = 20;
constexpr int skippedLineLength = 60;

} // namespace

OverviewWindow::OverviewWindow(Workbench& workbench, QWidget* parent)
    : QWidget(parent), workbench_(workbench), set_(workbench.set()) {
    SetModel& set = set_;
    qRegisterMetaType<glyphor::Character>();
    setObjectName(QStringLiteral("Zeichensatz"));
    setWindowTitle(QStringLiteral("Zeichensatz"));
    setWindowIcon(pictures::gear());
    setAttribute(Qt::WA_DeleteOnClose);
    // The overview is looked at beside the editor, which has the keyboard meanwhile: a glyph's
    // tooltip shows whichever window is active.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    readAsWindow<OverviewWindow>();

    skippedLabel_ = new QLabel(this);
    skippedLabel_->setObjectName(QStringLiteral("Uebersprungen"));
    skippedLabel_->hide();
    // Its tooltip is put together when it is asked for: listing lines may mean walking them.
    skippedLabel_->installEventFilter(this);
    silentLabel_ = new QLabel(QStringLiteral("Die Zwischenablage antwortet nicht"), this);
    silentLabel_->setObjectName(QStringLiteral("Zwischenablage_antwortet_nicht"));
    silentLabel_->hide();
    readingFormLabel_ = new QLabel(this);
    readingFormLabel_->setObjectName(QStringLiteral("Leseform"));
    otherFormLabel_ = new QLabel(this);
    otherFormLabel_->setObjectName(QStringLiteral("Andere_Form"));
    otherFormLabel_->hide();
    scrollArea_ = new QScrollArea(this);
    scrollArea_->setObjectName(QStringLiteral("Glyphen_Rollbereich"));
    // The grid is as wide as the view and as tall as its rows; the window sizes it itself, so
    // that a change of the set resizes it at once. The bar stays, so the width never flips.
    scrollArea_->setWidgetResizable(false);
    scrollArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scrollArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab goes to the glyphs, not to the frame around them.
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    grid_ = new GlyphGrid(set.glyphs());
    grid_->setObjectName(QStringLiteral("Glyphen"));
    grid_->setAccessibleName(QStringLiteral("Zeichen"));
    grid_->setAccessibleDescription(QStringLiteral(
        "Pfeiltasten wählen ein Zeichen, Eingabe oder Klicken öffnet es im Editor."));
    scrollArea_->setWidget(grid_); // the scroll area owns the grid from here on
    scrollArea_->viewport()->installEventFilter(this);

    // Created after the grid, so that the glyphs come first in the tab order.
    previewText_ = new QLineEdit(this);
    previewText_->setObjectName(QStringLiteral("Vorschau"));
    previewText_->setAccessibleName(QStringLiteral("Vorschau"));
    auto* previewLabel = new QLabel(QStringLiteral("&Vorschau:"), this);
    previewLabel->setBuddy(previewText_);
    preview_ = new PreviewRow(set.glyphs(), workbench.proposals(), this);
    preview_->setObjectName(QStringLiteral("Vorschau_Zeichen"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(skippedLabel_);
    layout->addWidget(silentLabel_);
    layout->addWidget(readingFormLabel_);
    layout->addWidget(otherFormLabel_);
    layout->addWidget(scrollArea_, 1);
    auto* previewLine = new QHBoxLayout;
    previewLine->addWidget(previewLabel);
    previewLine->addWidget(previewText_);
    layout->addLayout(previewLine);
    layout->addWidget(preview_);

    connect(&set, &SetModel::glyphsChanged, this, &OverviewWindow::showChange);
    connect(&set, &SetModel::readingFormChanged, this, &OverviewWindow::showReadingForm);
    connect(&workbench, &Workbench::writingFormChanged, this, &OverviewWindow::showOtherForms);
    connect(&set, &SetModel::editorLineChanged, this, &OverviewWindow::showOpenLine);
    connect(grid_, &GlyphGrid::characterChosen, this, [this](const Character& character, int line) {
        emit characterChosen(character, set_.text() ? line : -1);
    });
    connect(grid_, &GlyphGrid::focusedCellMoved, this, &OverviewWindow::scrollToCell);
    connect(grid_, &GlyphGrid::focusedGlyphMoved, this, &OverviewWindow::followFocus);
    connect(previewText_, &QLineEdit::textChanged, preview_, &PreviewRow::setText);
    resize(firstSize());

    // Shows what the set holds now; while the collection is closed, the clipboard's text comes
    // when its owner answers.
    clipboard_ = new ClipboardShown(set, this);
    connect(clipboard_, &ClipboardShown::silenceChanged, this,
            [this] { silentLabel_->setVisible(clipboard_->isSilent()); });
    showReadingForm();
    showOpenLine();
    showChange(0, true);
}

// The set outlives the window; its links to the focused line go with the window.
OverviewWindow::~OverviewWindow() = default;

bool OverviewWindow::followsClipboard() const {
    return clipboard_->isFollowing();
}

// Which form, and why: the lines showed it, or the user chose it.
void OverviewWindow::showReadingForm() {
    readingFormLabel_->setText(
        QStringLiteral("Zeilen ohne eigene Form: %1 (%2)")
            .arg(set_.readingForm() == OutputFormat::Hex ? QStringLiteral("hex")
                                                         : QStringLiteral("dezimal"),
                 set_.readingFormShown() ? QStringLiteral("erkannt") : QStringLiteral("gewählt")));
}

// Lines in a form other than the one Glyphor writes in: a table of mixed forms says so, one in
// a single form says nothing.
void OverviewWindow::showOtherForms() {
    const int others = workbench_.linesInOtherForm();
    otherFormLabel_->setText(others == 1 ? QStringLiteral("1 Zeile in anderer Form")
                                         : QStringLiteral("%1 Zeilen in anderer Form").arg(others));
    otherFormLabel_->setVisible(others > 0);
}

void OverviewWindow::showOpenLine() {
    grid_->setOpenLine(set_.editorLine());
}

// The focus stays on its glyph's line, wherever the line goes; a glyph that went leaves the focus
// where it was, on the glyph that took its place.
void OverviewWindow::followFocus(int glyph) {
    focusLink_ = glyph >= 0 ? set_.linkLine(set_.glyphs().lineOfGlyph(glyph)) : nullptr;
}

bool OverviewWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == scrollArea_->viewport() && event->type() == QEvent::Resize)
        fitGrid();
    if (watched == skippedLabel_ && event->type() == QEvent::ToolTip)
        skippedLabel_->setToolTip(plainToolTip(skippedLinesToolTip()));
    return QWidget::eventFilter(watched, event);
}

// The skipped lines with their numbers as the collection window counts them, from 1.
QString OverviewWindow::skippedLinesToolTip() const {
    const CharacterSet& set = set_.glyphs();
    QStringList lines;
    for (const int line : set.firstSkippedLines(listedSkippedLines)) {
        const QString text = toQString(set.lineText(line));
        lines << QStringLiteral("Zeile %1: %2")
                     .arg(line + 1)
                     .arg(shortenedText(text, skippedLineLength));
    }
    if (set.skipped() > listedSkippedLines)
        lines << QStringLiteral("und %1 weitere").arg(set.skipped() - listedSkippedLines);
    return lines.join(u'\n');
}

// As large as the whole ready set needs, 95 glyphs in eight rows of twelve: the grid's cells and
// scroll bar, the frame around them, and the rest of the window as its layout asks. Placing the
// window shrinks it where the screen has less room.
QSize OverviewWindow::firstSize() const {
    constexpr int columns = 12;
    constexpr int rows = 8;
    const QSize cell = grid_->cellRect(0).size();
    const int frame = 2 * scrollArea_->frameWidth();
    const int bar =
        style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scrollArea_->verticalScrollBar());
    const QMargins margins = layout()->contentsMargins();
    const int others = layout()->sizeHint().height() - scrollArea_->sizeHint().height();
    return {margins.left() + frame + bar + columns * cell.width() + margins.right(),
            others + frame + rows * cell.height()};
}

void OverviewWindow::fitGrid() {
    const QSize view = scrollArea_->viewport()->size();
    grid_->resize(view.width(), std::max(view.height(), grid_->heightForWidth(view.width())));
}

void OverviewWindow::showChange(int firstGlyph, bool repeatsChanged) {
    const CharacterSet& set = set_.glyphs();
    skippedLabel_->setText(skippedText(set.skipped()));
    skippedLabel_->setVisible(set.skipped() > 0);
    showOtherForms();
    fitGrid();
    grid_->showChange(firstGlyph, repeatsChanged);
    const int focusedLine = set_.lineOf(focusLink_.get());
    const int followed = focusedLine >= 0 ? set.glyphOfLine(focusedLine) : -1;
    grid_->keepFocus(followed >= 0 ? followed : grid_->focusedGlyph(), followed < 0);
    preview_->showChange();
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

#include "moc_OverviewWindow.cpp"
