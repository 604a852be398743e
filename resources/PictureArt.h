// Drawing code for all pictures of the program.
//
// Every function paints one picture into a logical coordinate system of the
// picture's own size, starting at (0, 0). The caller scales the painter for
// higher device pixel ratios, so the same code yields the plain and the @2x
// image. The functions leave the painter state as they found it.
#pragma once

#include <QSize>

class QPainter;

namespace glyphor {

// Logical size of the small pictures (sheet, folder, cross, window gear).
inline constexpr QSize pictureIconSize{32, 32};
// Logical size of the banner at the top of the main window.
inline constexpr QSize bannerPictureSize{257, 70};

// blue gear wheel in a square of size x size logical pixels. The geometry is
// snapped to whole pixels for every size, so the desktop icons (16 .. 256) are
// drawn directly instead of being scaled from one bitmap.
void drawGear(QPainter& painter, int size);

// Blank sheet of paper with a dog-eared top right corner, 32 x 32.
void drawSheet(QPainter& painter);

// Yellow folder with a curved blue arrow rising out of it, 32 x 32.
void drawFolder(QPainter& painter);

// Red diagonal cross on a transparent background, 32 x 32.
void drawCross(QPainter& painter);

// Decorative banner, 257 x 70: program name, German subtitle and one
// 16-segment digit.
void drawBanner(QPainter& painter);

} // namespace glyphor
