// The program's pictures, PNG files compiled into its resources (resources/pictures). Each is
// there at its size and at twice its size (the @2x file); an icon holds both, and QIcon picks
// the larger on screens with a device pixel ratio of 2, e.g. pictures::gear().pixmap(size,
// ratio). The banner, shown once, is read at the ratio it is shown at. Linking
// glyphor_resources is all that is needed.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace glyphor::pictures {

QIcon gear();   // the window icon, 32 x 32
QIcon sheet();  // 32 x 32
QIcon folder(); // 32 x 32
QIcon cross();  // 32 x 32
// 257 x 70 at the device pixel ratio given: from the doubled file above 1.
QPixmap banner(qreal ratio);

} // namespace glyphor::pictures
