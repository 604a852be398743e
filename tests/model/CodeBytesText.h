#pragma once

#include "model/CodeLine.h"

#include <QByteArray>
#include <QTest>

// Two code bytes as a failed comparison shows them: "119,34".
namespace QTest {
template <> inline char* toString(const glyphor::CodeBytes& bytes) {
    return qstrdup(QByteArray::number(bytes.first) + ',' + QByteArray::number(bytes.second));
}
} // namespace QTest
