#pragma once

#include <QMainWindow>

namespace glyphor::bench {

// The least a Qt Widgets program with the editor's frame can do: a main window with a menu bar
// of three titles and a painted central widget of the editor's client size, 6330 x 3585 twips
// (422 x 239 pixels). Start-up and memory of the real editor are measured against this.
class FloorWindow : public QMainWindow {
    Q_OBJECT

public:
    FloorWindow();
};

} // namespace glyphor::bench
