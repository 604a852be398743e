#pragma once

class QFont;

namespace glyphor {

// Courier New at the given size and weight, for the text boxes that show code. Where Courier New
// itself is not installed, the face asked for is one that is metric-compatible with it (Liberation
// Mono, Cousine), named directly: the same face that fontconfig's aliases would choose, without
// Qt's search for fallbacks, which costs more than loading the face. With none of them installed,
// Qt's fallback search for Courier New picks a fixed-pitch face as before.
QFont courierNew(double pointSize, bool bold);

} // namespace glyphor
