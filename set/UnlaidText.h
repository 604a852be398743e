#pragma once

#include <QAbstractTextDocumentLayout>

namespace glyphor {

// A layout that lays nothing out. A text document reports its changes only while it has a
// layout; the set's text has this one until a view gives it its own, so that following it costs
// no fonts and no line breaking.
class UnlaidText : public QAbstractTextDocumentLayout {
    Q_OBJECT

public:
    explicit UnlaidText(QTextDocument* document) : QAbstractTextDocumentLayout(document) {}

    void draw(QPainter*, const PaintContext&) override {}
    int hitTest(const QPointF&, Qt::HitTestAccuracy) const override { return -1; }
    int pageCount() const override { return 0; }
    QSizeF documentSize() const override { return {}; }
    QRectF frameBoundingRect(QTextFrame*) const override { return {}; }
    QRectF blockBoundingRect(const QTextBlock&) const override { return {}; }

protected:
    void documentChanged(int, int, int) override {}
};

} // namespace glyphor
