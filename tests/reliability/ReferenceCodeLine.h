#pragma once

#include <QString>

#include <array>

namespace reliability {

// The output format chosen with the three option buttons.
enum class Format { WithCode, Decimal, Hex };

QString formatCaption(Format format);

// The code line of the reference model: the two bytes of the lit segments (segments 0 to 7 are
// bits 0 to 7 of the first, 8 to 15 bits 0 to 7 of the second) written with the character name
// in one of the three formats.
class ReferenceCodeLine {
public:
    static std::array<int, 2> bytes(const std::array<bool, 16>& lit);
    static QString line(const std::array<bool, 16>& lit, const QString& name, Format format);
};

} // namespace reliability
