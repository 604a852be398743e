#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace glyphor {

// The model works on UTF-16 text; a QString is UTF-16 already, so both views are free and
// every code unit, even a lone surrogate, passes unchanged.
inline std::u16string_view u16view(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size())};
}

inline QString toQString(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()),
                   static_cast<qsizetype>(text.size()));
}

} // namespace glyphor
