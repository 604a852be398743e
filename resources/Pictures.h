// The pictures of the program, compiled in as ready pixels. picture_maker draws them at build
// time and writes their premultiplied ARGB32 pixels into a generated source (PictureData.cpp),
// so that showing one decodes nothing at start-up. Linking glyphor_resources is all that is
// needed.
//
// Each picture exists at its size and at twice its size. Its icon holds both, and QIcon picks
// the larger on screens with a device pixel ratio of 2, e.g. pictures::banner.icon().pixmap(size,
// ratio). A picture converts to its icon, so it goes wherever a QIcon does.
#pragma once

#include <QIcon>
#include <QImage>
#include <QSize>

#include <cstdint>

namespace glyphor {

class Picture {
public:
    enum class Ground { SeeThrough, Opaque };

    // The pixels are row by row, without padding: size's area, and four times that at 2x. They
    // must live as long as the program (the generated arrays do). An opaque picture's pixels all
    // have an alpha of 255; its images say so in their format, so that Qt neither searches them
    // for see-through pixels nor blends them when it draws them.
    constexpr Picture(QSize size, const std::uint32_t* pixels, const std::uint32_t* pixelsAt2x,
                      Ground ground)
        : size_(size), pixels_{pixels, pixelsAt2x}, ground_(ground) {}

    // Size in device-independent pixels.
    constexpr QSize size() const { return size_; }

    // The picture at scale 1 or 2, with that device pixel ratio, over the compiled-in pixels:
    // nothing is decoded or copied.
    QImage image(int scale) const;

    // Both scales as one icon.
    QIcon icon() const;
    operator QIcon() const { return icon(); }

private:
    QSize size_;
    const std::uint32_t* pixels_[2];
    Ground ground_;
};

namespace pictures {

extern const Picture gear;   // window icon, 32 x 32
extern const Picture sheet;  // 32 x 32
extern const Picture folder; // 32 x 32
extern const Picture cross;  // 32 x 32
extern const Picture banner; // 257 x 70

} // namespace pictures

} // namespace glyphor
