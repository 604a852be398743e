// Checks the pictures as they come out of the resource system: exact sizes,
// @2x files at exactly twice the size, and a few pixels that must hold for
// the pictures to be what they claim to be.

#include "resources/Pictures.h"

#include <QImage>
#include <QTest>

using namespace glyphor;

namespace {

QImage load(const QString& path) {
    QImage image(path);
    return image.convertToFormat(QImage::Format_ARGB32);
}

QString at2x(const QString& path) {
    QString result = path;
    return result.replace(QStringLiteral(".png"), QStringLiteral("@2x.png"));
}

bool isTransparent(const QImage& image, int x, int y) {
    return qAlpha(image.pixel(x, y)) == 0;
}

} // namespace

class PictureTest : public QObject {
    Q_OBJECT

private slots:
    void sizes_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::newRow("gear") << QString(pictures::gear) << QSize(32, 32);
        QTest::newRow("sheet") << QString(pictures::sheet) << QSize(32, 32);
        QTest::newRow("folder") << QString(pictures::folder) << QSize(32, 32);
        QTest::newRow("cross") << QString(pictures::cross) << QSize(32, 32);
        QTest::newRow("banner") << QString(pictures::banner) << QSize(257, 70);
    }

    void sizes() {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QCOMPARE(load(path).size(), size);
        QCOMPARE(load(at2x(path)).size(), size * 2);
    }

    void crossIsRedOnTransparent() {
        for (const QString& path : {QString(pictures::cross), at2x(pictures::cross)}) {
            const QImage image = load(path);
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
            const QImage image = load(scale == 1 ? QString(pictures::gear) : at2x(pictures::gear));
            QVERIFY(isTransparent(image, 16 * scale, 16 * scale)); // hole
            QVERIFY(isTransparent(image, 0, 0));
            const QRgb body = image.pixel(16 * scale, 9 * scale); // below the top tooth
            QCOMPARE(qAlpha(body), 255);
            QVERIFY(qBlue(body) > qRed(body) + 60 && qBlue(body) > qGreen(body));
        }
    }

    void sheetIsWhite() {
        const QImage image = load(pictures::sheet);
        QCOMPARE(image.pixel(16, 18), qRgba(255, 255, 255, 255));
        QVERIFY(isTransparent(image, 0, 0));
    }

    void bannerIsOpaque() {
        const QImage image = load(pictures::banner);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qAlpha(image.pixel(x, y)) != 255)
                    QFAIL(qPrintable(QStringLiteral("see-through pixel at %1,%2").arg(x).arg(y)));
            }
        }
    }
};

QTEST_GUILESS_MAIN(PictureTest)
#include "tst_pictures.moc"
