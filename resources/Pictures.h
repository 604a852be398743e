// The program's pictures, PNG files compiled into its resources (resources/pictures). Each is
// there at its size and at twice its size (the @2x file); its icon holds both, and QIcon picks
// the larger on screens with a device pixel ratio of 2, e.g. pictures::banner().pixmap(size,
// ratio). Linking glyphor_resources is all that is needed.
#pragma once

#include <QIcon>

namespace glyphor::pictures {

QIcon gear();   // the window icon, 32 x 32
QIcon sheet();  // 32 x 32
QIcon folder(); // 32 x 32
QIcon cross();  // 32 x 32
QIcon banner(); // 257 x 70

} // namespace glyphor::pictures
