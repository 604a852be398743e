#pragma once

#include "model/CodeLine.h"

#include <string>

namespace glyphor {

// One character of the display: its name, the form its code line is written in, and the
// segments it lights as the two code bytes. The editor edits one, a code line says one, and a
// character set is made of them.
struct Character {
    std::u16string name;
    OutputFormat format = OutputFormat::WithCode;
    CodeBytes segments;

    friend bool operator==(const Character&, const Character&) = default;
};

} // namespace glyphor
