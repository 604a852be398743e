/*
 * Turns sixteen lit flags into two bytes and writes the reference code line. With code, it gives a
 * statement holding the name. Otherwise it gives a comma-separated pair in decimal or upper-case
 * hex, with the name in front when there is one.
 */
#include "tests/reliability/ReferenceCodeLine.h"

namespace reliability {

QString formatCaption(Format format) {
    switch (format) {
    case Format::WithCode:
        return QStringLiteral("mit Code");
    case Format::Decimal:
        return QStringLiteral("dezimal");
    case Format::Hex:
        return QStringLiteral("hex");
    }
    return {};
}

std::array<int, 2> ReferenceCodeLine::bytes(const std::array<bool, 16>& lit) {
    std::array<int, 2> result{0, 0};
    for (int i = 0; i < 16; ++i) {
        if (lit[static_cast<size_t>(i)])
            result[static_cast<size_t>(i / 8)] |= 1 << (i % 8);
    }
    return result;
}

QString ReferenceCodeLine::line(const std::array<bool, 16>& lit, const QString& name,
                                Format format) {
    const std::array<int, 2> b = bytes(lit);
    // WithCode writes its bytes in decimal too.
    const int base = format == Format::Hex ? 16 : 10;
    const QString first = QString::number(b[0], base).toUpper();
    const QString second = QString::number(b[1], base).toUpper();
    if (format == Format::WithCode)
        return QStringLiteral("Case \"") + name + QStringLiteral("\": i2cOut ") + first +
               QStringLiteral(" : i2cOut ") + second;
    const QString pair = first + QLatin1Char(',') + second;
    // An empty name gives the bare pair: bytes 3 and 10 in hex read "3,A".
    return name.isEmpty() ? pair : name + QStringLiteral(": ") + pair;
}

} // namespace reliability
