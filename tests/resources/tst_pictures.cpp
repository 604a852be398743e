// Checks the pictures as the program gets them: exact sizes, the doubled
// pictures at exactly twice the size, icons that offer both whatever the
// screen, the banner read at the ratio it is shown at, and a few pixels that must hold for the pictures to be what they
// claim to be.

#include "resources/Pictures.h"
#include "tests/main/TestMain.h"

#include <QImage>
#include <QPixmap>
#include <QTest>

using namespace glyphor;

namespace {

// The picture's own file at a scale, as the resources hold it.
QImage load(const char* name, int scale = 1) {
    const QString file = scale == 1 ? QStringLiteral(":/pictures/%1.png")
                                    : QStringLiteral(":/pictures/%1@2x.png");
    return QImage(file.arg(QLatin1StringView(name))).convertToFormat(QImage::Format_ARGB32);
}

bool isTransparent(const QImage& image, int x, int y) {
    return qAlpha(image.pixel(x, y)) == 0;
}

} // namespace

class PictureTest : public QObject {
    Q_OBJECT

private slots:
    void sizes_data() {
        QTest::addColumn<QImage>("plain");
        QTest::addColumn<QImage>("doubled");
        QTest::addColumn<QIcon>("icon");
        QTest::addColumn<QSize>("size");
        const auto row = [](const char* name, const QIcon& icon, QSize size) {
            QTest::newRow(name) << load(name) << load(name, 2) << icon << size;
        };
        row("gear", pictures::gear(), QSize(32, 32));
        row("sheet", pictures::sheet(), QSize(32, 32));
        row("folder", pictures::folder(), QSize(32, 32));
        row("cross", pictures::cross(), QSize(32, 32));
    }

    void sizes() {
        QFETCH(QImage, plain);
        QFETCH(QImage, doubled);
        QFETCH(QIcon, icon);
        QFETCH(QSize, size);
        QCOMPARE(plain.size(), size);
        QCOMPARE(doubled.size(), size * 2);
        // The icon gives the plain picture at ratio 1 and the doubled one at ratio 2, pixel for
        // pixel, not one scaled from the other.
        const QImage atRatio1 = icon.pixmap(size, 1.0).toImage();
        const QImage atRatio2 = icon.pixmap(size, 2.0).toImage();
        QCOMPARE(atRatio1.convertToFormat(QImage::Format_ARGB32), plain);
        QCOMPARE(atRatio2.size(), size * 2);
        QCOMPARE(atRatio2.devicePixelRatio(), 2.0);
        QCOMPARE(atRatio2.convertToFormat(QImage::Format_ARGB32), doubled);
    }

    // The banner is read at the ratio it is shown at: the plain file at 1, the doubled one at 2,
    // pixel for pixel.
    void bannerAtRatio_data() {
        QTest::addColumn<int>("ratio");
        QTest::newRow("plain") << 1;
        QTest::newRow("doubled") << 2;
    }

    void bannerAtRatio() {
        QFETCH(int, ratio);
        const QImage file = load("banner", ratio);
        QCOMPARE(file.size(), QSize(257, 70) * ratio);
        const QPixmap shown = pictures::banner(ratio);
        QCOMPARE(shown.devicePixelRatio(), qreal(ratio));
        QCOMPARE(shown.toImage().convertToFormat(QImage::Format_ARGB32), file);
    }

    void crossIsRedOnTransparent() {
        for (const int scale : {1, 2}) {
            const QImage image = load("cross", scale);
            const int last = image.width() - 1;
            QVERIFY(isTransparent(image, 0, 0));
            QVERIFY(isTransparent(image, last, 0));
            QVERIFY(isTransparent(image, 0, last));
            QVERIFY(isTransparent(image, last, last));
            const QRgb centre = image.pixel(image.width() / 2, image.height() / 2);
            QCOMPARE(qAlpha(centre), 255);
            QVERIFY(qRed(centre) > 150 && qGreen(centre) < 100 && qBlue(centre) < 100);
        }
    }

    void gearIsBlueWithHole() {
        for (const int scale : {1, 2}) {
            const QImage image = load("gear", scale);
            QVERIFY(isTransparent(image, 16 * scale, 16 * scale)); // hole
            QVERIFY(isTransparent(image, 0, 0));
            const QRgb body = image.pixel(16 * scale, 9 * scale); // below the top tooth
            QCOMPARE(qAlpha(body), 255);
            QVERIFY(qBlue(body) > qRed(body) + 60 && qBlue(body) > qGreen(body));
        }
    }

    void sheetIsWhite() {
        const QImage image = load("sheet");
        QCOMPARE(image.pixel(16, 18), qRgba(255, 255, 255, 255));
        QVERIFY(isTransparent(image, 0, 0));
    }

    void bannerIsOpaque() {
        const QImage image = load("banner");
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qAlpha(image.pixel(x, y)) != 255)
                    QFAIL(qPrintable(QStringLiteral("see-through pixel at %1,%2").arg(x).arg(y)));
            }
        }
    }
};

GLYPHOR_TEST_MAIN(PictureTest)
#include "tst_pictures.moc"
