/*
 * Turns a text into one cell per character and draws the cells as fixed 36 by 52 pixel boxes in
 * rows that wrap at the widget's width. Each cell shows the set's own glyph if it has one, else
 * the proposal from the store, else an outline or a blank. lookUp builds the cells and paintEvent
 * draws them by kind. setText replaces the text, and showChange reads the same text again after
 * the set changes; both keep the accessible description in step with the cells.
 */
#include "overview/PreviewRow.h"

#include "model/Color.h"
#include "proposal/ProposalStore.h"
#include "toolkit/QtText.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace glyphor {

namespace {

constexpr int previewCellWidth = 36;
constexpr int previewCellHeight = 52;
constexpr int previewPadding = 2;

const Character* namedExactly(const CharacterSet& set, const QString& name) {
    return set.firstNamed(u16view(name));
}

// Ceiling division with a floor of one row: 5 cells in 3 columns give (5+2)/3 = 2 rows, and 0
// cells still give 1, so an empty preview keeps one row's height.
int rowsFor(int cells, int columns) {
    return std::max(1, (cells + columns - 1) / columns);
}

} // namespace

PreviewCell previewCell(const CharacterSet& set, char32_t character) {
    const QString exact = QString::fromUcs4(&character, 1);
    // The other case is the upper case, or the lower case for a character that already is upper
    // case or has none; for a digit both are the character itself.
    QString otherCase = exact.toUpper();
    if (otherCase == exact)
        otherCase = exact.toLower();
    for (const QString& name : {exact, otherCase}) {
        if (const Character* found = namedExactly(set, name))
            return {PreviewCell::Kind::Glyph, found->segments};
    }
    // QChar holds only one UTF-16 unit, so a character above U+FFFF is never taken as a blank and
    // shows as missing.
    const bool blank = character <= 0xFFFF && QChar(static_cast<char16_t>(character)).isSpace();
    return {blank ? PreviewCell::Kind::Blank : PreviewCell::Kind::Missing, {}};
}

PreviewRow::PreviewRow(const CharacterSet& set, ProposalStore& proposals, QWidget* parent)
    : QWidget(parent), set_(set), proposals_(proposals) {
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    // As tall as its rows at the width it gets; the glyphs above take what room is left.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void PreviewRow::setText(const QString& text) {
    text_ = text;
    setAccessibleName(text);
    // The layout's size depends only on the number of cells, so the geometry is announced again
    // only when that number changes.
    const std::size_t before = cells_.size();
    cells_ = lookUp();
    describeProposals();
    if (cells_.size() != before)
        updateGeometry();
    update();
}

void PreviewRow::showChange() {
    // The text is unchanged here, so the count of cells stays the same and no geometry update is
    // needed; only a differing cell leads to a repaint.
    std::vector<PreviewCell> now = lookUp();
    if (now == cells_)
        return;
    cells_ = std::move(now);
    describeProposals();
    update();
}

// After the set's own glyph and its other case, the proposal; the outlined cell only where no
// font draws the character.
std::vector<PreviewCell> PreviewRow::lookUp() const {
    std::vector<PreviewCell> cells;
    for (const char32_t character : text_.toUcs4()) {
        PreviewCell cell = previewCell(set_, character);
        if (cell.kind == PreviewCell::Kind::Missing) {
            if (const std::optional<CodeBytes> proposal = proposals_.proposal(character))
                cell = {PreviewCell::Kind::Proposal, *proposal};
        }
        cells.push_back(cell);
    }
    return cells;
}

// A screen reader hears the text as its name, and which characters are proposals as its
// description: each once, in the order they come.
void PreviewRow::describeProposals() {
    const QList<uint> characters = text_.toUcs4();
    QStringList proposed;
    for (size_t i = 0; i < cells_.size(); ++i) {
        if (cells_[i].kind != PreviewCell::Kind::Proposal)
            continue;
        const char32_t character = characters[static_cast<qsizetype>(i)];
        const QString name = QString::fromUcs4(&character, 1);
        if (!proposed.contains(name))
            proposed << name;
    }
    setAccessibleDescription(proposed.isEmpty() ? QString()
                                                : QStringLiteral("Vorschlag aus der Schrift: ") +
                                                      proposed.join(QStringLiteral(", ")));
}

int PreviewRow::columns() const {
    // A widget 100 pixels wide holds 100 / 36 = 2 columns; one narrower than a cell still gets 1.
    return std::max(1, width() / previewCellWidth);
}

QRect PreviewRow::cellRect(int index) const {
    // With 2 columns, index 3 lands in column 1 and row 1: the rectangle at (36, 52), 36 by 52
    // pixels.
    return {index % columns() * previewCellWidth, index / columns() * previewCellHeight,
            previewCellWidth, previewCellHeight};
}

QRectF PreviewRow::glyphArea(int index) const {
    return QRectF(cellRect(index))
        .adjusted(previewPadding, previewPadding, -previewPadding, -previewPadding);
}

int PreviewRow::heightForWidth(int width) const {
    const int perRow = std::max(1, width / previewCellWidth);
    return rowsFor(static_cast<int>(cells_.size()), perRow) * previewCellHeight;
}

QSize PreviewRow::sizeHint() const {
    // The preferred width lays every cell out in one row, at least one cell wide: 10 cells ask for
    // 360 by 52.
    const int width =
        std::max(previewCellWidth, static_cast<int>(cells_.size()) * previewCellWidth);
    return {width, heightForWidth(width)};
}

void PreviewRow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    for (int i = 0; i < static_cast<int>(cells_.size()); ++i) {
        const QRect cell = cellRect(i);
        if (!event->region().intersects(cell))
            continue;
        switch (cells_[static_cast<size_t>(i)].kind) {
        case PreviewCell::Kind::Glyph:
            glyphImages_.paint(painter, glyphArea(i), cells_[static_cast<size_t>(i)].segments, blue,
                               palette().brush(backgroundRole()));
            break;
        case PreviewCell::Kind::Proposal:
            glyphImages_.paint(painter, glyphArea(i), cells_[static_cast<size_t>(i)].segments,
                               paleBlue, palette().brush(backgroundRole()));
            break;
        case PreviewCell::Kind::Missing:
            painter.setPen(palette().color(QPalette::Mid));
            painter.setBrush(Qt::NoBrush);
            // The half-pixel inset puts the one-pixel pen's lines on pixel centres, so the outline
            // stays sharp and inside the glyph area.
            painter.drawRect(QRectF(glyphArea(i)).adjusted(0.5, 0.5, -0.5, -0.5));
            break;
        case PreviewCell::Kind::Blank:
            break;
        }
    }
}

} // namespace glyphor

#include "moc_PreviewRow.cpp"
