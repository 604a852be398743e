// Resource paths of the pictures that the glyphor_resources library compiles
// into the program. Linking the library is all that is needed; the resources
// register themselves at start-up.
//
// Each picture also exists as an @2x file. QIcon picks it on screens with a
// device pixel ratio of 2, e.g. QIcon(pictures::banner).pixmap(size, ratio);
// QPixmap(path) on its own always loads the plain file.
#pragma once

#include <QString>

namespace glyphor::pictures {

inline constexpr QLatin1String gear(":/pictures/gear.png");     // window icon, 32 x 32
inline constexpr QLatin1String sheet(":/pictures/sheet.png");   // 32 x 32
inline constexpr QLatin1String folder(":/pictures/folder.png"); // 32 x 32
inline constexpr QLatin1String cross(":/pictures/cross.png");   // 32 x 32
inline constexpr QLatin1String banner(":/pictures/banner.png"); // 257 x 70

} // namespace glyphor::pictures
