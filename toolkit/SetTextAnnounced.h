#pragma once

class QLineEdit;
class QString;

namespace glyphor {

// Puts new text into a text box that the program fills, such as a computed code line, and
// tells assistive technology of the change. Qt itself reports the text box's new text as a
// change of its text; platforms whose screen readers follow the values of controls (UI
// Automation on Windows reads a text box's text as its value) hear it as a new value as well.
void setTextAnnounced(QLineEdit& box, const QString& text);

} // namespace glyphor
