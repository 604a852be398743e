#include "overview/GlyphGrid.h"

#include "model/Color.h"
#include "overview/GlyphGridAccessible.h"
#include "toolkit/PlainToolTip.h"
#include "toolkit/QtText.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace glyphor {

namespace {

// How much of a glyph's name and of its whole line its description shows: a name of any length
// leaves room for the bytes after it.
constexpr int shownNameLength = 40;
constexpr int shownLineLength = 120;

constexpr int cellWidth = 64;
constexpr int glyphHeight = 64;
constexpr int padding = 4;
// A name drawn in this colour has a repeat elsewhere in the set.
const QColor repeatColor(192, 0, 0);
const QString repeatMark = QStringLiteral("(doppelt)");
// The glyph whose line the editor has open is underlined in this colour.
const QColor openColor(0, 128, 0);
const QString openMark = QStringLiteral("(im Editor)");

int nameHeight(const QWidget& widget) {
    return widget.fontMetrics().height();
}

int cellHeight(const QWidget& widget) {
    return padding + glyphHeight + nameHeight(widget) + padding;
}

} // namespace

GlyphGrid::GlyphGrid(const CharacterSet& set, QWidget* parent) : QWidget(parent), set_(set) {
    installGlyphGridAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    // Growing by a row repaints nothing that was shown already; a change in the number of
    // columns repaints all (see resizeEvent).
    setAttribute(Qt::WA_StaticContents);
}

int GlyphGrid::columns() const {
    return columns_;
}

int GlyphGrid::heightForWidth(int width) const {
    const int perRow = std::max(1, width / cellWidth);
    const int rows = (glyphCount() + perRow - 1) / perRow;
    return rows * cellHeight(*this);
}

QRect GlyphGrid::cellRect(int index) const {
    return {index % columns_ * cellWidth, index / columns_ * cellHeight(*this), cellWidth,
            cellHeight(*this)};
}

QRectF GlyphGrid::glyphArea(int index) const {
    const QRect cell = cellRect(index);
    return QRectF(cell.left() + padding, cell.top() + padding, cell.width() - 2 * padding,
                  glyphHeight);
}

int GlyphGrid::glyphAt(QPoint point) const {
    const int column = point.x() / cellWidth;
    if (point.x() < 0 || point.y() < 0 || column >= columns_)
        return -1;
    const int index = point.y() / cellHeight(*this) * columns_ + column;
    return index < glyphCount() ? index : -1;
}

void GlyphGrid::setFocusedGlyph(int index) {
    index = std::clamp(index, glyphCount() > 0 ? 0 : -1, glyphCount() - 1);
    if (index == focused_)
        return;
    if (focused_ >= 0)
        update(cellRect(focused_));
    focused_ = index;
    emit focusedGlyphMoved(focused_);
    if (focused_ < 0)
        return;
    update(cellRect(focused_));
    emit focusedCellMoved(cellRect(focused_));
    if (hasFocus())
        announceFocus();
}

void GlyphGrid::keepFocus(int index, bool replaced) {
    const int before = focused_;
    setFocusedGlyph(index);
    if (focused_ == before && focused_ >= 0 && replaced) {
        emit focusedGlyphMoved(focused_);
        if (hasFocus())
            announceFocus();
    }
}

void GlyphGrid::choose(int index) {
    if (index < 0 || index >= glyphCount())
        return;
    setFocusedGlyph(index);
    emit characterChosen(set_.glyph(index), set_.lineOfGlyph(index));
}

void GlyphGrid::setOpenLine(int line) {
    const int before = openGlyph();
    openLine_ = line;
    const int after = openGlyph();
    if (before == after)
        return;
    for (const int glyph : {before, after}) {
        if (glyph >= 0)
            update(cellRect(glyph));
    }
}

int GlyphGrid::openGlyph() const {
    return openLine_ >= 0 ? set_.glyphOfLine(openLine_) : -1;
}

QString GlyphGrid::accessibleName(int index) const {
    return toQString(set_.glyphText(index));
}

// The code line, then its bytes in both bases: "A: 10,20" says nothing by itself about the
// base it was read in. A long name is shortened within the line, and a line still long after
// that at its end, so that the bytes always show.
QString GlyphGrid::accessibleDescription(int index) const {
    const Character& glyph = set_.glyph(index);
    const CodeBytes bytes = glyph.segments;
    QString line = accessibleName(index);
    const QString name = toQString(glyph.name);
    if (name.size() > shownNameLength) {
        const qsizetype at = line.indexOf(name);
        if (at >= 0)
            line.replace(at, name.size(), shortenedText(name, shownNameLength));
    }
    QString description =
        QStringLiteral("%1 — %2, %3 (hex %4, %5)")
            .arg(shortenedText(line, shownLineLength), toQString(decimalText(bytes.first)),
                 toQString(decimalText(bytes.second)), toQString(hexText(bytes.first)),
                 toQString(hexText(bytes.second)));
    if (set_.isRepeat(index))
        description += u' ' + repeatMark;
    if (index == openGlyph())
        description += u' ' + openMark;
    return description;
}

bool GlyphGrid::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const int index = glyphAt(help->pos());
    if (index < 0) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), plainToolTip(accessibleDescription(index)), this,
                           cellRect(index));
    }
    return true;
}

void GlyphGrid::showChange(int firstGlyph, bool repeatsChanged) {
    // Every glyph from the first changed one on may have moved, down to the last cell that
    // showed a glyph before or shows one now; the empty cells below stay as they are.
    const int cells = std::max(shownCount_, glyphCount());
    shownCount_ = glyphCount();
    if (repeatsChanged) {
        update();
    } else if (firstGlyph < cells) {
        update(cellsRegion(firstGlyph, cells - 1));
    }
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&event);
    }
}

// The cells from one glyph to another in reading order: the rest of the first row, the rows
// between, the start of the last row.
QRegion GlyphGrid::cellsRegion(int first, int last) const {
    const QRect firstCell = cellRect(first);
    const QRect lastCell = cellRect(last);
    if (firstCell.top() == lastCell.top())
        return QRect(firstCell.topLeft(), lastCell.bottomRight());
    QRegion region(QRect(firstCell.left(), firstCell.top(), columns_ * cellWidth - firstCell.left(),
                         firstCell.height()));
    region += QRect(0, firstCell.bottom() + 1, columns_ * cellWidth,
                    lastCell.top() - firstCell.bottom() - 1);
    region += QRect(QPoint(0, lastCell.top()), lastCell.bottomRight());
    return region;
}

void GlyphGrid::paintEvent(QPaintEvent* event) {
    const QRect exposed = event->rect();
    const int height = cellHeight(*this);
    const int firstRow = exposed.top() / height;
    const int lastRow = exposed.bottom() / height;
    const int firstColumn = exposed.left() / cellWidth;
    const int lastColumn = std::min(columns_ - 1, exposed.right() / cellWidth);
    QPainter painter(this);
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const int index = row * columns_ + column;
            if (index >= glyphCount())
                return;
            // The exposed area may be several pieces; cells between them are left alone.
            if (event->region().intersects(cellRect(index)))
                paintCell(painter, index);
        }
    }
}

void GlyphGrid::paintCell(QPainter& painter, int index) const {
    glyphImages_.paint(painter, glyphArea(index), set_.glyph(index).segments, blue,
                       palette().brush(backgroundRole()));
    const QRect cell = cellRect(index);
    const QRect nameRect(cell.left() + padding / 2, cell.top() + padding + glyphHeight,
                         cell.width() - padding, nameHeight(*this));
    painter.setPen(set_.isRepeat(index) ? repeatColor : palette().color(QPalette::Text));
    const QString name = toQString(set_.glyph(index).name);
    painter.drawText(nameRect, Qt::AlignHCenter | Qt::AlignTop,
                     fontMetrics().elidedText(name, Qt::ElideRight, nameRect.width()));
    if (index == openGlyph()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(openColor);
        painter.drawRect(QRect(cell.left() + padding, cell.bottom() - padding + 1,
                               cell.width() - 2 * padding, 3));
    }
    if (index == focused_ && hasFocus()) {
        QPen marker(palette().color(QPalette::Highlight), 2);
        painter.setPen(marker);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(cell).adjusted(1, 1, -1, -1));
    }
}

void GlyphGrid::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    choose(glyphAt(event->position().toPoint()));
}

void GlyphGrid::keyPressEvent(QKeyEvent* event) {
    if (glyphCount() == 0)
        return QWidget::keyPressEvent(event);
    switch (event->key()) {
    case Qt::Key_Left:
        setFocusedGlyph(focused_ - 1);
        break;
    case Qt::Key_Right:
        setFocusedGlyph(focused_ + 1);
        break;
    case Qt::Key_Up:
        if (focused_ >= columns_)
            setFocusedGlyph(focused_ - columns_);
        break;
    case Qt::Key_Down:
        if (focused_ + columns_ < glyphCount())
            setFocusedGlyph(focused_ + columns_);
        break;
    case Qt::Key_Home:
        setFocusedGlyph(0);
        break;
    case Qt::Key_End:
        setFocusedGlyph(glyphCount() - 1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        choose(focused_);
        break;
    default:
        return QWidget::keyPressEvent(event);
    }
}

void GlyphGrid::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (focused_ >= 0) {
        update(cellRect(focused_));
        emit focusedCellMoved(cellRect(focused_));
        announceFocus();
    }
}

void GlyphGrid::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    if (focused_ >= 0)
        update(cellRect(focused_));
}

void GlyphGrid::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int perRow = std::max(1, width() / cellWidth);
    if (perRow != columns_) {
        columns_ = perRow;
        update();
    }
}

// While the grid has the focus, the focused glyph is where a screen reader's focus belongs.
void GlyphGrid::announceFocus() {
    if (!QAccessible::isActive() || focused_ < 0)
        return;
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(this);
    QAccessibleInterface* item = grid ? grid->child(focused_) : nullptr;
    if (!item)
        return;
    QAccessibleEvent event(item, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

} // namespace glyphor

#include "moc_GlyphGrid.cpp"
