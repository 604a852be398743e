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
enum class MenuEntry {
    Ende,
    Kopieren,
    Info,
    Invertieren,
    SpiegelnLinksRechts,
    SpiegelnObenUnten,
    Zwischenablage,    // "Ansicht" > "Zwischenablage"
    Grundzeichensatz,  // "Grundzeichensatz ergänzen"
    Umschreiben,       // "Alle Zeilen umschreiben"
    CTabelle,          // "Als C-Tabelle kopieren"
    Vorschlag,         // "Vorschlag aus der Schrift"
};

// How a user reaches a command: its menu entry or its key; an option by Space on it, by an
// arrow key from the focused option next to it, or by the accessibility action "Toggle"; a glyph
// by a click, by Enter on the focused glyph, or by the accessibility action "Press".
enum class Route { Menu, Key, Space, Arrow, Toggle, Click, Enter, Press };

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
        Choose,          // an option chosen without the pointer: Space, an arrow key, Toggle
        EditorUndo,      // "Rückgängig" of the editor, by its entry or Ctrl+Z on the figure
        EditorRedo,      // "Wiederherstellen", by its entry or Ctrl+Shift+Z on the figure
        PasteCode,       // "Einfügen" (Ctrl+V outside the text boxes), after another program
                         // put the text on the clipboard (none: the clipboard as it is)
        ShowOverview,    // "Ansicht" > "Zeichensatz" or Ctrl+G
        CloseOverview,   // the close box of the overview
        FocusGlyph,      // Home, End and the arrow keys in the overview, to the glyph
        OpenGlyph,       // a glyph opened: clicked, Enter on the focused one, or Press
        ReplaceLine,     // "Zeile ersetzen" or Ctrl+R
        PasteLine,       // a whole line pasted into the collection at the start of a line, or
                         // at the very end
        EraseLine,       // a whole line of the collection erased with its line break
        CollectionUndo,  // Ctrl+Z in the collection's text box
        CollectionRedo,  // Ctrl+Shift+Z in the collection's text box
        GoOn,            // "Sammeln und weiter" or "Ersetzen und weiter", by its entry or by
                         // Ctrl+Enter on the named control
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
    QString focus; // object name of the focused control, for Shortcut, PasteCode and GoOn
    Route route = Route::Menu;
    // The option chosen, or for an arrow key the option it is pressed on.
    Format option = Format::WithCode;
    Qt::Key key = Qt::Key_Down; // the arrow key
    // A glyph's place in the overview, or a line of the collection from 0 (-1: the very end).
    int index = 0;
    bool newClipboard = false; // PasteCode: another program puts `text` on the clipboard first

    QString describe() const;
};

QString boxName(TextBox box);
QString kindName(Action::Kind kind);

} // namespace reliability
