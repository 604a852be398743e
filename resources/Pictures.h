// Resource paths of the pictures that the glyphor_resources library compiles
// into the program. Linking the library is all that is needed; the resources
// register themselves at start-up.
//
// Each picture also exists as an @2x file. QIcon picks it on screens with a
// device pixel ratio of 2, e.g. QIcon(kBannerPicture).pixmap(size, ratio);
// QPixmap(path) on its own always loads the plain file.
#pragma once

inline constexpr char kGearPicture[] = ":/pictures/gear.png";     // window icon, 32 x 32
inline constexpr char kSheetPicture[] = ":/pictures/sheet.png";   // 32 x 32
inline constexpr char kFolderPicture[] = ":/pictures/folder.png"; // 32 x 32
inline constexpr char kCrossPicture[] = ":/pictures/cross.png";   // 32 x 32
inline constexpr char kBannerPicture[] = ":/pictures/banner.png"; // 257 x 70
