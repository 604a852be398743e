#pragma once

#include <QImage>
#include <QProxyStyle>

#include <vector>

namespace glyphor {

// The application's style for one line edit, except that the line edit's panel, its frame and
// base, is painted once for each look and from then on copied. Fusion paints the panel with
// antialiased rounded outlines, which costs many times what the text inside it does, and a text
// box whose text changes with every press on the figure would pay that again each time. The
// copy holds the window colour beneath the panel's rounded corners as well, so the line edit
// covers every pixel of its rectangle and may be opaque.
class CachedFrameStyle : public QProxyStyle {
    Q_OBJECT

public:
    // Owned by the parent, the line edit it is set on.
    explicit CachedFrameStyle(QObject* parent);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    // Everything of the option and the painter that the panel's pixels depend on.
    struct Look {
        QSize size;
        State state;
        qint64 palette = 0;
        qreal ratio = 1;
        int lineWidth = 0;
        int midLineWidth = 0;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        int features = 0;

        friend bool operator==(const Look&, const Look&) = default;
    };
    struct Panel {
        Look look;
        QImage image;
    };

    // A few looks: focused and not, enabled and not.
    mutable std::vector<Panel> panels_;
};

} // namespace glyphor
