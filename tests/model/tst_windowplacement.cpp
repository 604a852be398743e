// Where the overview goes: beside the editor and the collection window where the screen has
// room, smaller where it has room only for less, and over the least of the figure where it has
// none.

#include "model/WindowPlacement.h"
#include "tests/main/TestMain.h"

#include <QTest>

#include <memory>

using namespace glyphor;

Q_DECLARE_METATYPE(glyphor::ScreenRect)
Q_DECLARE_METATYPE(glyphor::ScreenSize)

namespace QTest {
template <> char* toString(const glyphor::ScreenRect& r) {
    return qstrdup(QStringLiteral("(%1, %2, %3 x %4)")
                       .arg(r.left)
                       .arg(r.top)
                       .arg(r.width)
                       .arg(r.height)
                       .toUtf8()
                       .constData());
}
} // namespace QTest

namespace {

// An editor framed at the top left, as a window manager puts the first window, its figure at
// the left of its client area.
const ScreenRect editorTopLeft{0, 0, 430, 290};
const ScreenRect figureTopLeft{10, 40, 140, 160};
// The collection window right of it, where the window manager puts the second.
const ScreenRect collectionBeside{430, 0, 325, 255};
const ScreenRect noCollection{};
const ScreenSize overviewSize{690, 490};
const ScreenSize overviewLeast{300, 200};

bool within(const ScreenRect& inner, const ScreenRect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

} // namespace

class TestWindowPlacement : public QObject {
    Q_OBJECT

private slots:
    void placement_data();
    void placement();
    void staysOnScreenAndClearOfWindows();
    void overlapArea_data();
    void overlapArea();
};

void TestWindowPlacement::placement_data() {
    QTest::addColumn<ScreenRect>("available");
    QTest::addColumn<ScreenRect>("editor");
    QTest::addColumn<ScreenRect>("collection"); // empty: none open
    QTest::addColumn<ScreenRect>("figure");
    QTest::addColumn<ScreenSize>("wanted");
    QTest::addColumn<ScreenSize>("least");
    QTest::addColumn<ScreenRect>("placed");

    const ScreenRect large{0, 0, 1280, 1024};
    QTest::newRow("right of the editor")
        << large << editorTopLeft << noCollection << figureTopLeft << overviewSize << overviewLeast
        << ScreenRect{430, 0, 690, 490};
    QTest::newRow("right of the editor, below the collection")
        << large << editorTopLeft << collectionBeside << figureTopLeft << overviewSize
        << overviewLeast << ScreenRect{430, 255, 690, 490};
    QTest::newRow("below a panel at the top")
        << ScreenRect{0, 30, 1280, 994} << ScreenRect{0, 30, 430, 290} << noCollection
        << ScreenRect{10, 70, 140, 160} << overviewSize << overviewLeast
        << ScreenRect{430, 30, 690, 490};
    QTest::newRow("editor at the right edge: left of it")
        << large << ScreenRect{850, 100, 430, 290} << noCollection << ScreenRect{860, 140, 140, 160}
        << overviewSize << overviewLeast << ScreenRect{160, 100, 690, 490};
    // 1024 x 768: right of the editor there are 594 x 513 pixels under the collection, below it
    // 1024 x 478; the larger window goes below.
    QTest::newRow("small screen: smaller, below the editor")
        << ScreenRect{0, 0, 1024, 768} << editorTopLeft << collectionBeside << figureTopLeft
        << overviewSize << overviewLeast << ScreenRect{0, 290, 690, 478};
    QTest::newRow("taller than the screen: cut to its height")
        << ScreenRect{0, 0, 1024, 400} << ScreenRect{0, 0, 300, 200} << noCollection
        << ScreenRect{10, 40, 100, 120} << overviewSize << overviewLeast
        << ScreenRect{300, 0, 690, 400};
    QTest::newRow("wider than the screen: cut to its width")
        << ScreenRect{0, 0, 500, 1024} << ScreenRect{0, 0, 300, 200} << noCollection
        << ScreenRect{10, 40, 100, 120} << overviewSize << overviewLeast
        << ScreenRect{0, 200, 500, 490};
    // No free place of 400 x 300 on 640 x 480: the window keeps its size, clear of the figure,
    // over as little of the editor as it can.
    QTest::newRow("no room: clear of the figure")
        << ScreenRect{0, 0, 640, 480} << editorTopLeft << noCollection << figureTopLeft
        << ScreenSize{400, 300} << ScreenSize{400, 300} << ScreenRect{240, 180, 400, 300};
    QTest::newRow("no room: the least of a wide figure")
        << ScreenRect{0, 0, 500, 400} << editorTopLeft << noCollection
        << ScreenRect{10, 40, 400, 200} << ScreenSize{400, 300} << ScreenSize{400, 300}
        << ScreenRect{100, 100, 400, 300};
    // Rather over the collection than over the editor.
    QTest::newRow("no room: over the collection, not the editor")
        << ScreenRect{0, 0, 800, 400} << editorTopLeft << ScreenRect{430, 0, 370, 400}
        << figureTopLeft << ScreenSize{370, 300} << ScreenSize{370, 300}
        << ScreenRect{430, 0, 370, 300};
}

void TestWindowPlacement::placement() {
    QFETCH(ScreenRect, available);
    QFETCH(ScreenRect, editor);
    QFETCH(ScreenRect, collection);
    QFETCH(ScreenRect, figure);
    QFETCH(ScreenSize, wanted);
    QFETCH(ScreenSize, least);
    QFETCH(ScreenRect, placed);

    PlacementRequest request{available, editor, std::nullopt, figure, wanted, least};
    if (!collection.isEmpty())
        request.collection = collection;
    QCOMPARE(placeBeside(request), placed);
}

// Wherever the editor stands on a small screen, with the collection window right of it or
// below it: the overview lies on the screen, no larger than wanted and no smaller than its
// least size, and covers neither window.
void TestWindowPlacement::staysOnScreenAndClearOfWindows() {
    const ScreenRect screen{0, 24, 1024, 744};
    for (int x = 0; x + 430 <= 1024; x += 37) {
        for (int y = 24; y + 290 <= 768; y += 41) {
            const ScreenRect editor{x, y, 430, 290};
            const ScreenRect figure{x + 10, y + 40, 140, 160};
            for (const std::optional<ScreenRect>& collection :
                 {std::optional<ScreenRect>{}, std::optional<ScreenRect>{{x + 430, y, 325, 255}},
                  std::optional<ScreenRect>{{x, y + 290, 325, 255}}}) {
                const ScreenRect placed =
                    placeBeside({screen, editor, collection, figure, overviewSize, overviewLeast});
                // QTest::toString hands over a string that the caller deletes.
                const std::unique_ptr<char[]> where(QTest::toString(editor));
                QVERIFY2(within(placed, screen), where.get());
                QVERIFY2(placed.width <= overviewSize.width, where.get());
                QVERIFY2(placed.height <= overviewSize.height, where.get());
                if (placed.width < overviewSize.width || placed.height < overviewSize.height) {
                    QVERIFY2(placed.width >= overviewLeast.width, where.get());
                    QVERIFY2(placed.height >= overviewLeast.height, where.get());
                }
                // This screen always has a free place of the least size beside the two.
                QCOMPARE(glyphor::overlapArea(placed, editor), 0);
                if (collection)
                    QCOMPARE(glyphor::overlapArea(placed, *collection), 0);
                QCOMPARE(glyphor::overlapArea(placed, figure), 0);
            }
        }
    }
}

void TestWindowPlacement::overlapArea_data() {
    QTest::addColumn<ScreenRect>("a");
    QTest::addColumn<ScreenRect>("b");
    QTest::addColumn<long long>("area");
    QTest::newRow("apart") << ScreenRect{0, 0, 10, 10} << ScreenRect{20, 0, 10, 10} << 0LL;
    QTest::newRow("touching edges share nothing")
        << ScreenRect{0, 0, 10, 10} << ScreenRect{10, 0, 10, 10} << 0LL;
    QTest::newRow("one pixel") << ScreenRect{0, 0, 10, 10} << ScreenRect{9, 9, 10, 10} << 1LL;
    QTest::newRow("inside") << ScreenRect{0, 0, 10, 10} << ScreenRect{2, 3, 4, 5} << 20LL;
    QTest::newRow("empty") << ScreenRect{0, 0, 10, 10} << ScreenRect{} << 0LL;
}

void TestWindowPlacement::overlapArea() {
    QFETCH(ScreenRect, a);
    QFETCH(ScreenRect, b);
    QFETCH(long long, area);
    QCOMPARE(glyphor::overlapArea(a, b), area);
    QCOMPARE(glyphor::overlapArea(b, a), area);
}

GLYPHOR_TEST_APPLESS_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
