// What the figure looks like: the colours of unlit, lit and highlighted segments and of the
// sunken border, sampled from a rendering of the client area. The same checks run at scale 1 and,
// with QT_SCALE_FACTOR=2 in the environment, at scale 2; the expected scale is read from there.

#include "tests/main/TestMain.h"
#include "tests/support/EditorTest.h"

#include <QScreen>

using namespace glyphor;
using namespace glyphor::test;

namespace {

// Colors as 0xRRGGBB, compared without the alpha byte.
constexpr QRgb unlitRgb = 0xE0E0E0;
constexpr QRgb litRgb = 0x0000FF;
constexpr QRgb greyRgb = 0x808080;
constexpr QRgb whiteRgb = 0xFFFFFF;
// The segment the keyboard is on.
constexpr QRgb keyboardUnlitRgb = 0xA0A0A0;
constexpr QRgb keyboardLitRgb = 0x000080;

// Left of the figure's frame: nothing is ever drawn there.
constexpr TwipsPoint blankSpot{75, 1500};

double expectedScale() {
    bool ok = false;
    const double scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? scale : 1.0;
}

QString hex(QRgb color) {
    return QStringLiteral("#%1").arg(color & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
}

} // namespace

class TestEditorWindowPixels : public EditorTest {
    Q_OBJECT

private slots:
    void renderingHasTheScale();
    void unlitSegments_data();
    void unlitSegments();
    void litSegments_data();
    void litSegments();
    void highlightIsOrWithBackground_data();
    void highlightIsOrWithBackground();
    void moveWithinOneZoneKeepsPixels();
    void borderLines_data();
    void borderLines();
    void screenFollowsEveryChange();
    void focusFrameAroundTheSegments();
    void keyboardMarkerBesideTheHighlight_data();
    void keyboardMarkerBesideTheHighlight();
    void keyboardSegmentShowsWhatSpaceDid_data();
    void keyboardSegmentShowsWhatSpaceDid();

private:
    // The client area rendered now, and the colour at a position in twips.
    QImage render();
    QRgb pixelAt(const QImage& image, TwipsPoint p) const;
    QRgb background();
};

QImage TestEditorWindowPixels::render() {
    return driver().surface().grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QRgb TestEditorWindowPixels::pixelAt(const QImage& image, TwipsPoint p) const {
    const double ratio = image.devicePixelRatio();
    const QPoint logical = toPixels(p);
    return image.pixel(qRound(logical.x() * ratio), qRound(logical.y() * ratio)) & 0xFFFFFFu;
}

// The colour beneath the lines, which merge pen combines with a line's colour.
QRgb TestEditorWindowPixels::background() {
    return driver().surface().palette().color(QPalette::Window).rgb() & 0xFFFFFFu;
}

void TestEditorWindowPixels::renderingHasTheScale() {
    const QImage image = render();
    QCOMPARE(image.devicePixelRatio(), expectedScale());
    QCOMPARE(image.size(), toPixels(clientTwips) * expectedScale());
    // Where no line is drawn the surface shows the window colour.
    QCOMPARE(pixelAt(image, blankSpot), background());
}

void TestEditorWindowPixels::unlitSegments_data() {
    QTest::addColumn<int>("segment");
    for (int i = 0; i < 16; ++i)
        QTest::addRow("segment %d", i) << i;
}

void TestEditorWindowPixels::unlitSegments() {
    QFETCH(int, segment);
    const QRgb color = pixelAt(render(), segmentMiddles[static_cast<size_t>(segment)]);
    QVERIFY2(color == unlitRgb, qPrintable(hex(color)));
}

void TestEditorWindowPixels::litSegments_data() {
    unlitSegments_data();
}

void TestEditorWindowPixels::litSegments() {
    QFETCH(int, segment);
    const TwipsPoint middle = segmentMiddles[static_cast<size_t>(segment)];
    driver().toggle(middle);
    driver().moveTo(figureCentre); // away, so that the segment is no longer highlighted

    const QImage image = render();
    QVERIFY2(pixelAt(image, middle) == litRgb, qPrintable(hex(pixelAt(image, middle))));
    // Its neighbours in the index order stay unlit.
    for (int other : {(segment + 1) % 16, (segment + 15) % 16}) {
        const QRgb color = pixelAt(image, segmentMiddles[static_cast<size_t>(other)]);
        QVERIFY2(color == unlitRgb, qPrintable(hex(color)));
    }
}

void TestEditorWindowPixels::highlightIsOrWithBackground_data() {
    QTest::addColumn<int>("segment");
    QTest::addColumn<bool>("isLit");

    QTest::newRow("unlit middle bar") << 5 << false;
    QTest::newRow("lit middle bar") << 5 << true;
    QTest::newRow("unlit diagonal") << 14 << false;
    QTest::newRow("lit diagonal") << 9 << true;
    QTest::newRow("lit side") << 11 << true;
}

void TestEditorWindowPixels::highlightIsOrWithBackground() {
    QFETCH(int, segment);
    QFETCH(bool, isLit);

    const TwipsPoint middle = segmentMiddles[static_cast<size_t>(segment)];
    if (isLit) {
        driver().toggle(middle);
        driver().moveTo(figureCentre);
    }
    driver().moveTo(middle);
    QCOMPARE(driver().editor().activeSegment(), segment);

    const QRgb bg = background();
    const QRgb expected = (isLit ? litRgb : unlitRgb) | bg;
    // Make sure the check can tell a highlighted segment from an ordinary one.
    QVERIFY(expected != (isLit ? litRgb : unlitRgb));
    const QRgb color = pixelAt(render(), middle);
    QVERIFY2(color == expected, qPrintable(hex(color) + " != " + hex(expected)));

    driver().moveTo(figureCentre);
    const QRgb after = pixelAt(render(), middle);
    QVERIFY2(after == (isLit ? litRgb : unlitRgb), qPrintable(hex(after)));
}

void TestEditorWindowPixels::moveWithinOneZoneKeepsPixels() {
    driver().toggleSegment(10);
    driver().moveTo(segmentMiddles[5]);
    QCOMPARE(driver().editor().activeSegment(), 5);
    const QImage onFive = render();

    driver().moveTo({960, 1425});
    QCOMPARE(driver().editor().activeSegment(), 5);
    QCOMPARE(render(), onFive);

    // Moving to another zone does change the picture, so the comparison above means something.
    driver().moveTo(segmentMiddles[10]);
    QVERIFY(render() != onFive);
}

void TestEditorWindowPixels::borderLines_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QRgb>("color");

    QTest::newRow("top, Line3") << 1200 << 120 << greyRgb;
    QTest::newRow("left, Line2") << 240 << 1440 << greyRgb;
    QTest::newRow("bottom, Line4") << 1200 << 2760 << whiteRgb;
    QTest::newRow("right, Line5") << 2160 << 1440 << whiteRgb;
    QTest::newRow("top left corner") << 240 << 120 << greyRgb;
}

void TestEditorWindowPixels::borderLines() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QRgb, color);

    const QRgb found = pixelAt(render(), {x, y});
    QVERIFY2(found == color, qPrintable(hex(found)));
}

void TestEditorWindowPixels::screenFollowsEveryChange() {
    if (!qFuzzyCompare(expectedScale(), 1.0))
        QSKIP("the offscreen platform grabs windows at scale 1 only");

    // After every step the window on the screen shows what a full rendering shows: each change
    // repaints all the pixels it touches.
    const auto onScreen = [this] {
        QWidget& surface = driver().surface();
        const QPoint origin = surface.mapTo(&driver().editor(), QPoint(0, 0));
        return driver()
            .editor()
            .screen()
            ->grabWindow(driver().editor().winId(), origin.x(), origin.y(), surface.width(),
                         surface.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };

    QTRY_COMPARE(onScreen(), render());
    for (int segment : {5, 1, 13, 9, 10, 2}) {
        driver().moveTo(segmentMiddles[static_cast<size_t>(segment)]);
        QTRY_COMPARE(onScreen(), render());
        driver().pressHere();
        QTRY_COMPARE(onScreen(), render());
    }
    driver().moveTo(figureCentre);
    QTRY_COMPARE(onScreen(), render());
    driver().moveTo(segmentMiddles[5]);
    driver().click("Command_CLR");
    QTRY_COMPARE(onScreen(), render());

    // With the focus, the keyboard marker moves with the highlight and leaves nothing behind.
    driver().figure().setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(onScreen(), render());
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Up, Qt::Key_Left, Qt::Key_Down, Qt::Key_Space}) {
        driver().pressKey(key);
        QTRY_COMPARE(onScreen(), render());
    }
}

// With the focus on the figure a frame in the style's focus colour appears around the segments,
// inside the border, on pixels where nothing else was drawn, and the highlighted segment takes
// the keyboard's colour; with the focus gone, so are both.
void TestEditorWindowPixels::focusFrameAroundTheSegments() {
    driver().toggleSegment(5);
    driver().moveTo(
        segmentMiddles[13]); // lit, unlit and highlighted segments under the frame's eyes
    const QImage before = render();

    driver().figure().setFocus(Qt::TabFocusReason);
    QVERIFY(driver().figure().hasFocus());
    const QImage focused = render();
    QCOMPARE(focused.size(), before.size());

    const QRgb focusColor =
        driver().figure().palette().color(QPalette::Highlight).rgb() & 0xFFFFFFu;
    const double ratio = before.devicePixelRatio();
    // Strictly between the border lines at x 240 and 2160, y 120 and 2760 twips.
    const QRectF insideBorder(QPointF(240, 120) / 15, QPointF(2160, 2760) / 15);
    QRectF frame; // logical pixels holding the frame
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            const QRgb now = focused.pixel(x, y) & 0xFFFFFFu;
            if (now == (before.pixel(x, y) & 0xFFFFFFu))
                continue;
            // The highlighted unlit segment's own pixels take the keyboard's colour.
            if (now == keyboardUnlitRgb &&
                (before.pixel(x, y) & 0xFFFFFFu) == (unlitRgb | background()))
                continue;
            const QString where = QStringLiteral("device pixel %1, %2").arg(x).arg(y);
            QVERIFY2(now == focusColor, qPrintable(where + QStringLiteral(": ") + hex(now)));
            QVERIFY2((before.pixel(x, y) & 0xFFFFFFu) == background(), qPrintable(where));
            const QPointF logical(x / ratio, y / ratio);
            QVERIFY2(insideBorder.adjusted(1, 1, -1, -1).contains(logical), qPrintable(where));
            frame |= QRectF(logical, QSizeF(1 / ratio, 1 / ratio));
        }
    }
    for (const TwipsPoint& middle : segmentMiddles)
        QVERIFY(frame.contains(toPixels(middle)));

    driver().pressKey(Qt::Key_Tab);
    QVERIFY(!driver().figure().hasFocus());
    // Only the figure: the button that took the focus now shows its own focus mark.
    const QRect figureArea(QPointF(insideBorder.topLeft() * ratio).toPoint(),
                           QPointF(insideBorder.bottomRight() * ratio).toPoint());
    QCOMPARE(render().copy(figureArea), before.copy(figureArea));
}

void TestEditorWindowPixels::keyboardMarkerBesideTheHighlight_data() {
    QTest::addColumn<int>("segment");
    QTest::addColumn<bool>("isLit");
    // Two spots in twips just off the segment's pen on opposite sides, where the marker runs.
    QTest::addColumn<QPoint>("oneSide");
    QTest::addColumn<QPoint>("otherSide");

    QTest::newRow("unlit middle bar") << 5 << false << QPoint(900, 1335) << QPoint(900, 1545);
    QTest::newRow("lit middle bar") << 5 << true << QPoint(900, 1335) << QPoint(900, 1545);
    QTest::newRow("unlit diagonal") << 14 << false << QPoint(1560, 1575) << QPoint(1560, 2385);
    QTest::newRow("lit side") << 11 << true << QPoint(1815, 960) << QPoint(2025, 960);
}

// While the figure has the focus, the highlighted segment carries a marker in the focus colour
// beside its pen, lit or not, and its own pixels take the keyboard's colours; without the focus
// it is the pointer's highlight again, with no marker.
void TestEditorWindowPixels::keyboardMarkerBesideTheHighlight() {
    QFETCH(int, segment);
    QFETCH(bool, isLit);
    QFETCH(QPoint, oneSide);
    QFETCH(QPoint, otherSide);

    const TwipsPoint middle = segmentMiddles[static_cast<size_t>(segment)];
    if (isLit)
        driver().toggle(middle);
    driver().moveTo(middle);
    QCOMPARE(driver().editor().activeSegment(), segment);
    const QRgb bg = background();
    const QRgb pointerColor = (isLit ? litRgb : unlitRgb) | bg;
    const QRgb keyboardColor = isLit ? keyboardLitRgb : keyboardUnlitRgb;
    const QRgb focusColor =
        driver().figure().palette().color(QPalette::Highlight).rgb() & 0xFFFFFFu;
    QVERIFY(focusColor != bg);

    const auto markerShows = [&](const QImage& image, QRgb expected, QRgb segmentColor) {
        for (const QPoint& p : {oneSide, otherSide}) {
            const QRgb color = pixelAt(image, {p.x(), p.y()});
            if (color != expected) {
                qWarning("at %d, %d twips: %s, not %s", p.x(), p.y(), qPrintable(hex(color)),
                         qPrintable(hex(expected)));
                return false;
            }
        }
        return pixelAt(image, middle) == segmentColor;
    };
    QVERIFY(markerShows(render(), bg, pointerColor)); // the pointer alone shows no marker

    driver().figure().setFocus(Qt::TabFocusReason);
    QVERIFY(driver().figure().hasFocus());
    QVERIFY(markerShows(render(), focusColor, keyboardColor));

    driver().pressKey(Qt::Key_Tab);
    QVERIFY(!driver().figure().hasFocus());
    QVERIFY(markerShows(render(), bg, pointerColor));
}

void TestEditorWindowPixels::keyboardSegmentShowsWhatSpaceDid_data() {
    QTest::addColumn<int>("segment");
    QTest::addColumn<int>("key");
    QTest::newRow("middle bar, then right") << 5 << int(Qt::Key_Right);
    QTest::newRow("lower-left diagonal, then up") << 6 << int(Qt::Key_Up);
    QTest::newRow("upper-right side, then down") << 11 << int(Qt::Key_Down);
    QTest::newRow("bottom bar, then left") << 12 << int(Qt::Key_Left);
}

// With the keyboard on a segment, Space shows on the segment itself: the keyboard's unlit colour
// turns into its lit one and back, each far from the other. An arrow key then leaves the segment
// in its plain colour and puts the keyboard's on the next.
void TestEditorWindowPixels::keyboardSegmentShowsWhatSpaceDid() {
    QFETCH(int, segment);
    QFETCH(int, key);
    const TwipsPoint middle = segmentMiddles[static_cast<size_t>(segment)];
    driver().moveTo(middle);
    driver().figure().setFocus(Qt::TabFocusReason);
    QVERIFY(driver().figure().hasFocus());
    QCOMPARE(pixelAt(render(), middle), keyboardUnlitRgb);

    driver().pressKey(Qt::Key_Space);
    QVERIFY(driver().editor().document().isLit(segment));
    QCOMPARE(pixelAt(render(), middle), keyboardLitRgb);
    driver().pressKey(Qt::Key_Space);
    QVERIFY(!driver().editor().document().isLit(segment));
    QCOMPARE(pixelAt(render(), middle), keyboardUnlitRgb);
    driver().pressKey(Qt::Key_Space);

    driver().pressKey(static_cast<Qt::Key>(key));
    const int next = driver().editor().activeSegment();
    QVERIFY(next != segment && next != noSegment);
    const QImage moved = render();
    QCOMPARE(pixelAt(moved, middle), litRgb);
    QCOMPARE(pixelAt(moved, segmentMiddles[static_cast<size_t>(next)]), keyboardUnlitRgb);
}

GLYPHOR_TEST_MAIN(TestEditorWindowPixels)
#include "tst_editor_window_pixels.moc"
