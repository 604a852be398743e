// The overview's glyphs copied from tiles painted once: every pixel as painting each glyph
// afresh gives it, for each look the tiles are kept by, at whole and fractional scales.

#include "model/Color.h"
#include "overview/GlyphImageCache.h"
#include "overview/GlyphPainter.h"
#include "tests/main/TestMain.h"

#include <QBrush>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTest>

#include <vector>

using namespace glyphor;

namespace {

// An "A", an "8" and an empty glyph.
constexpr CodeBytes glyphA{184, 141};
constexpr CodeBytes glyph8{185, 157};
constexpr CodeBytes empty{0, 0};
const QColor base(255, 255, 255);

struct Painted {
    QRectF area;
    CodeBytes bytes;
    Color lit = blue;
};

QImage canvas(double ratio, const QBrush& background) {
    QImage image(QSize(240, 100) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    painter.fillRect(QRectF(0, 0, 240, 100), background);
    return image;
}

// The glyphs painted afresh, one after the other, as the overview painted them before.
QImage paintedAfresh(double ratio, const QBrush& background, const std::vector<Painted>& glyphs) {
    QImage image = canvas(ratio, background);
    QPainter painter(&image);
    for (const Painted& glyph : glyphs)
        paintGlyph(painter, glyph.area, glyph.bytes, glyph.lit);
    return image;
}

QImage paintedThrough(GlyphImageCache& cache, double ratio, const QBrush& background,
                      const std::vector<Painted>& glyphs) {
    QImage image = canvas(ratio, background);
    QPainter painter(&image);
    for (const Painted& glyph : glyphs)
        cache.paint(painter, glyph.area, glyph.bytes, glyph.lit, background);
    return image;
}

// Where two pictures first differ, or nothing.
QString firstDifference(const QImage& seen, const QImage& expected) {
    if (seen.size() != expected.size())
        return QStringLiteral("sizes differ");
    for (int y = 0; y < seen.height(); ++y) {
        for (int x = 0; x < seen.width(); ++x) {
            if (seen.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("pixel (%1, %2): %3 instead of %4")
                    .arg(x)
                    .arg(y)
                    .arg(QColor(seen.pixel(x, y)).name(), QColor(expected.pixel(x, y)).name());
        }
    }
    return {};
}

} // namespace

class TestGlyphImageCache : public QObject {
    Q_OBJECT

private slots:
    void sameAsPaintedAfresh_data();
    void sameAsPaintedAfresh();
    void eachLookHasItsTile();
    void moreLooksThanItKeeps();
};

void TestGlyphImageCache::sameAsPaintedAfresh_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QPointF>("origin");
    QTest::addColumn<QBrush>("background");

    // Whole pixels at whole scales: copied from the tiles.
    QTest::newRow("scale 1") << 1.0 << QPointF(4, 4) << QBrush(base);
    QTest::newRow("scale 2") << 2.0 << QPointF(4, 4) << QBrush(base);
    QTest::newRow("scale 3, another background")
        << 3.0 << QPointF(10, 2) << QBrush(QColor(239, 239, 239));
    // Painted afresh: a copy would not land on whole device pixels, or the background is no
    // plain colour.
    QTest::newRow("scale 1.5") << 1.5 << QPointF(3, 4) << QBrush(base);
    QTest::newRow("half a pixel off") << 1.0 << QPointF(4.5, 4) << QBrush(base);
    QLinearGradient gradient(0, 0, 240, 0);
    gradient.setColorAt(0, Qt::white);
    gradient.setColorAt(1, Qt::yellow);
    QTest::newRow("a gradient beneath") << 1.0 << QPointF(4, 4) << QBrush(gradient);
}

// The same glyph in three cells and another between them, each copy as painting gives it.
void TestGlyphImageCache::sameAsPaintedAfresh() {
    QFETCH(double, ratio);
    QFETCH(QPointF, origin);
    QFETCH(QBrush, background);
    const QSizeF size(56, 64);
    const std::vector<Painted> glyphs{{{origin, size}, glyphA},
                                      {{origin + QPointF(64, 0), size}, glyph8},
                                      {{origin + QPointF(128, 0), size}, glyphA},
                                      {{origin + QPointF(192, 30), QSizeF(28, 40)}, glyphA}};
    GlyphImageCache cache;
    const QString difference = firstDifference(paintedThrough(cache, ratio, background, glyphs),
                                               paintedAfresh(ratio, background, glyphs));
    if (!difference.isEmpty())
        QFAIL(qPrintable(difference));
}

// A tile is kept for its bytes, size, lit colour, background and scale: a glyph that differs
// in any of them gets its own, whatever was painted before with the same cache.
void TestGlyphImageCache::eachLookHasItsTile() {
    GlyphImageCache cache;
    const QSizeF size(56, 64);
    const std::vector<Painted> first{{{QPointF(4, 4), size}, glyphA},
                                     {{QPointF(68, 4), QSizeF(28, 32)}, glyphA}};
    QCOMPARE(firstDifference(paintedThrough(cache, 1, QBrush(base), first),
                             paintedAfresh(1, QBrush(base), first)),
             QString());
    const std::vector<Painted> others{{{QPointF(4, 4), size}, glyph8},
                                      {{QPointF(68, 4), size}, glyphA, grey},
                                      {{QPointF(132, 4), size}, empty}};
    for (const double ratio : {1.0, 2.0}) {
        for (const QBrush& background : {QBrush(base), QBrush(Qt::yellow)}) {
            QCOMPARE(firstDifference(paintedThrough(cache, ratio, background, others),
                                     paintedAfresh(ratio, background, others)),
                     QString());
        }
    }
}

// Every one of the 65,536 glyphs is more than the cache keeps: the looks it let go are painted
// anew, and those it kept are still the right ones.
void TestGlyphImageCache::moreLooksThanItKeeps() {
    GlyphImageCache cache;
    const QSizeF size(56, 64);
    const QBrush background(base);
    const auto glyphAt = [&](int code) {
        return Painted{{QPointF(4, 4), size}, CodeBytes{code & 0xFF, code >> 8}};
    };
    constexpr int step = 37;
    constexpr int last = 0xFFFF / step * step;
    for (int code = 0; code <= last; code += step)
        paintedThrough(cache, 1, background, {glyphAt(code)});
    for (const int code : {0, step, last - step, last}) {
        const std::vector<Painted> glyph{glyphAt(code)};
        QCOMPARE(firstDifference(paintedThrough(cache, 1, background, glyph),
                                 paintedAfresh(1, background, glyph)),
                 QString());
    }
}

GLYPHOR_TEST_MAIN(TestGlyphImageCache)
#include "tst_glyph_image_cache.moc"
