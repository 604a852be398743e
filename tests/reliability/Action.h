#pragma once

#include "tests/reliability/ReferenceCodeLine.h"

#include <QPoint>
#include <QPointF>
#include <QString>

namespace reliability {

// The text boxes a user types into: the two of the editor and the collection window's.
enum class TextBox { Zeichen, Code, Collection };

// Typing over everything (select all first) or at the end of the text.
enum class EditMode { Replace, Append };

// Menu entries of the editor; Ende and Kopieren also have Ctrl shortcuts.
enum class MenuEntry { Ende, Kopieren, Info };

// One user action of a random sequence. Positions are in pixels relative to the editor's
// client area (its surface), whatever lies there; MoveExact carries real twips instead.
struct Action {
    enum class Kind {
        MovePointer,     // the pointer moves to a pixel: surface, a control, the menu bar, outside
        MoveExact,       // the pointer moves over the figure to a fractional position
        Press,           // press and release of one button at a pixel, with modifier keys
        DoubleClick,     // the pointer goes to a pixel and the left button clicks twice quickly
        Type,            // key presses, one per character; CR LF is the Enter key
        Compose,         // text committed by an input method in one piece
        Paste,           // the text is put on the clipboard, then Ctrl+V in the box
        Erase,           // select all and Delete
        SelectAll,       // Ctrl+A
        Menu,            // a menu entry chosen with the mouse
        Shortcut,        // Ctrl+C or Ctrl+X while the named control has the focus
        CloseEditor,     // the close box of EditorWindow
        CloseCollection, // the close box of CollectionWindow
        ConfirmInfo,     // a click on OK in the info window
        CloseInfo,       // the close box of the info window
    };

    Kind kind = Kind::MovePointer;
    QPoint pixel;
    QPointF twips;
    Qt::MouseButton button = Qt::LeftButton;
    Qt::KeyboardModifiers modifiers;
    TextBox box = TextBox::Zeichen;
    EditMode mode = EditMode::Replace;
    QString text;
    MenuEntry entry = MenuEntry::Info;
    QString focus; // object name of the focused control, for Shortcut

    QString describe() const;
};

QString boxName(TextBox box);
QString kindName(Action::Kind kind);

} // namespace reliability
