#pragma once

#include "toolkit/AccessibleItemsWidget.h"

#include <QAccessibleWidget>

namespace glyphor {

// A top-level window as assistive technology meets it: a window (a "frame" to a screen
// reader, which announces it when it comes to the front), named by its title. A plain
// top-level QWidget would read as a mere filler; QMainWindow and QDialog get this from Qt.
class AccessibleWindow : public QAccessibleWidget {
public:
    explicit AccessibleWindow(QWidget* window);
};

// Makes every `Window` read as a window; called from its constructor, it installs the factory
// once.
template <typename Window> void readAsWindow() {
    installAccessibleInterface<Window, AccessibleWindow>();
}

} // namespace glyphor
