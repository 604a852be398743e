// Build-time helper: draws all pictures of the program and writes them as PNG
// files into the folder given on the command line, followed by the sizes of
// the desktop icons. The plain files are drawn at their logical size, the @2x
// files at twice that size by scaling the painter, which is the naming Qt
// looks for at device pixel ratio 2.

#include "resources/PictureArt.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <functional>

namespace {

using namespace glyphor;

using DrawFunction = std::function<void(QPainter&)>;

QImage render(QSize logicalSize, int scale, const DrawFunction& draw) {
    QImage image(logicalSize * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(scale, scale);
    draw(painter);
    painter.end();
    return image;
}

bool write(const QDir& dir, const QString& fileName, const QImage& image) {
    const QString path = dir.filePath(fileName);
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "picture_maker: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    // Text needs the font database, which only exists with a gui application.
    // The offscreen platform works on build machines without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = QGuiApplication::arguments();
    QList<int> iconSizes;
    for (qsizetype i = 2; i < args.size(); ++i) {
        bool isNumber = false;
        const int size = args.at(i).toInt(&isNumber);
        if (!isNumber || size <= 0) {
            iconSizes.clear();
            break;
        }
        iconSizes.append(size);
    }
    if (args.size() < 3 || iconSizes.isEmpty()) {
        std::fprintf(stderr, "usage: picture_maker <output folder> <icon size>...\n");
        return 2;
    }
    const QDir dir(args.at(1));
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "picture_maker: cannot create %s\n", qPrintable(args.at(1)));
        return 1;
    }

    const DrawFunction gear = [](QPainter& p) {
        drawGear(p, pictureIconSize.width());
    };
    const struct {
        const char* name;
        QSize size;
        DrawFunction draw;
    } pictures[] = {
        {"gear", pictureIconSize, gear},           {"sheet", pictureIconSize, drawSheet},
        {"folder", pictureIconSize, drawFolder},   {"cross", pictureIconSize, drawCross},
        {"banner", bannerPictureSize, drawBanner},
    };

    bool ok = true;
    for (const auto& picture : pictures) {
        const QString name = QString::fromLatin1(picture.name);
        ok &= write(dir, name + QStringLiteral(".png"), render(picture.size, 1, picture.draw));
        ok &= write(dir, name + QStringLiteral("@2x.png"), render(picture.size, 2, picture.draw));
    }

    // Desktop icons: the gear drawn directly at each size, so small icons get
    // their own pixel snapping rather than a blurred downscale.
    for (const int size : iconSizes) {
        const auto draw = [size](QPainter& p) {
            drawGear(p, size);
        };
        ok &= write(dir, QStringLiteral("icon-%1.png").arg(size), render({size, size}, 1, draw));
    }

    return ok ? 0 : 1;
}
