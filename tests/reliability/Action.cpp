/*
 * Describes a reliability-test `Action` as a readable line for logs, and names action kinds and
 * text boxes. `describe` switches on the kind and reads only the fields that kind uses. Small
 * helpers turn buttons, modifiers, menu entries, routes, arrow keys and edit modes into words.
 * `kindName` indexes a table that has to follow the order of `Action::Kind`.
 */
#include "tests/reliability/Action.h"

#include "tests/reliability/ObservedState.h"

#include <iterator>

namespace reliability {

namespace {

QString buttonName(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return QStringLiteral("left");
    case Qt::RightButton:
        return QStringLiteral("right");
    case Qt::MiddleButton:
        return QStringLiteral("middle");
    case Qt::BackButton:
        return QStringLiteral("back");
    case Qt::ForwardButton:
        return QStringLiteral("forward");
    default:
        // A button not listed reads by its value in lowercase hex, e.g. 0x40 gives "button 0x40".
        return QStringLiteral("button 0x%1").arg(int(button), 0, 16);
    }
}

// Held modifiers are appended in the fixed order Shift, Ctrl, Alt, each with a trailing '+', so
// Shift|Control gives "Shift+Ctrl+". `describe` puts this straight before the button name, as in
// "press Shift+Ctrl+left". No modifier gives an empty string, and Meta is never named.
QString modifierNames(Qt::KeyboardModifiers modifiers) {
    QString names;
    if (modifiers & Qt::ShiftModifier)
        names += QStringLiteral("Shift+");
    if (modifiers & Qt::ControlModifier)
        names += QStringLiteral("Ctrl+");
    if (modifiers & Qt::AltModifier)
        names += QStringLiteral("Alt+");
    return names;
}

// Labels follow the editor's menu texts, with Info shown as "?"; the return after the switch
// covers a value outside the listed enumerators.
QString entryName(MenuEntry entry) {
    switch (entry) {
    case MenuEntry::Ende:
        return QStringLiteral("Ende");
    case MenuEntry::Kopieren:
        return QStringLiteral("Kopieren");
    case MenuEntry::Info:
        return QStringLiteral("?");
    case MenuEntry::Invertieren:
        return QStringLiteral("Invertieren");
    case MenuEntry::SpiegelnLinksRechts:
        return QStringLiteral("Links/rechts spiegeln");
    case MenuEntry::SpiegelnObenUnten:
        return QStringLiteral("Oben/unten spiegeln");
    case MenuEntry::Zwischenablage:
        return QStringLiteral("Ansicht > Zwischenablage");
    case MenuEntry::Grundzeichensatz:
        return QStringLiteral("Grundzeichensatz erg\u00e4nzen");
    case MenuEntry::Umschreiben:
        return QStringLiteral("Alle Zeilen umschreiben");
    case MenuEntry::CTabelle:
        return QStringLiteral("Als C-Tabelle kopieren");
    case MenuEntry::Vorschlag:
        return QStringLiteral("Vorschlag aus der Schrift");
    }
    return {};
}

// The phrase is appended after the command's name, e.g. "Zeichensatz by its key".
QString routeName(Route route) {
    switch (route) {
    case Route::Menu:
        return QStringLiteral("by its menu entry");
    case Route::Key:
        return QStringLiteral("by its key");
    case Route::Space:
        return QStringLiteral("by Space");
    case Route::Arrow:
        return QStringLiteral("by an arrow key");
    case Route::Toggle:
        return QStringLiteral("by the accessibility action Toggle");
    case Route::Click:
        return QStringLiteral("by a click");
    case Route::Enter:
        return QStringLiteral("by Enter");
    case Route::Press:
        return QStringLiteral("by the accessibility action Press");
    }
    return {};
}

QString keyName(Qt::Key key) {
    // Any key other than Up reads "Down"; the generator only ever sets these two arrow keys.
    return key == Qt::Key_Up ? QStringLiteral("Up") : QStringLiteral("Down");
}

QString textOf(const QString& text) {
    // The count is `QString::size`, in UTF-16 units taken before `printable`, so U+1F600 counts as
    // 2.
    return QStringLiteral("\"%1\" (%2 chars)").arg(printable(text)).arg(text.size());
}

QString modeName(EditMode mode) {
    // Replace reads "over all"; any other mode reads "at the end".
    return mode == EditMode::Replace ? QStringLiteral("over all") : QStringLiteral("at the end");
}

} // namespace

// Declared in the header for use outside this file; the collection's box is shown as
// "Zwischenablage".
QString boxName(TextBox box) {
    switch (box) {
    case TextBox::Zeichen:
        return QStringLiteral("Zeichen");
    case TextBox::Code:
        return QStringLiteral("Code");
    case TextBox::Collection:
        return QStringLiteral("Zwischenablage");
    }
    return {};
}

QString kindName(Action::Kind kind) {
    // The table is indexed by the enum's value, so its entries must follow the order of
    // `Action::Kind`.
    static const char* const names[] = {
        "MovePointer",   "MoveExact",      "Press",           "DoubleClick", "Type",
        "Compose",       "Paste",          "Erase",           "SelectAll",   "Menu",
        "Shortcut",      "CloseEditor",    "CloseCollection", "ConfirmInfo", "CloseInfo",
        "Choose",        "EditorUndo",     "EditorRedo",      "PasteCode",   "ShowOverview",
        "CloseOverview", "FocusGlyph",     "OpenGlyph",       "ReplaceLine", "PasteLine",
        "EraseLine",     "CollectionUndo", "CollectionRedo",  "GoOn"};
    // 29 names for `GoOn` at index 28; this catches an added or removed kind but not a reordering.
    static_assert(std::size(names) == static_cast<size_t>(Action::Kind::GoOn) + 1);
    return QLatin1String(names[static_cast<int>(kind)]);
}

QString Action::describe() const {
    // Built for every kind, though only the kinds that carry a pixel use it.
    const QString at = QStringLiteral("(%1, %2) px").arg(pixel.x()).arg(pixel.y());
    switch (kind) {
    case Kind::MovePointer:
        return QStringLiteral("move pointer to ") + at;
    case Kind::MoveExact:
        // Seventeen significant digits print a double exactly enough to read it back, so offsets
        // like 1e-9 from a band bound stay visible.
        return QStringLiteral("move pointer to (%1, %2) twips")
            .arg(twips.x(), 0, 'g', 17)
            .arg(twips.y(), 0, 'g', 17);
    case Kind::Press:
        return QStringLiteral("press %1%2 at %3")
            .arg(modifierNames(modifiers), buttonName(button), at);
    case Kind::DoubleClick:
        return QStringLiteral("double click at ") + at;
    case Kind::Type:
        // The multi-argument `arg` substitutes all placeholders in one pass, so a typed "%1"
        // inside the text is not replaced again.
        return QStringLiteral("type into %1 %2: %3")
            .arg(boxName(box), modeName(mode), textOf(text));
    case Kind::Compose:
        return QStringLiteral("input method commits into %1 %2: %3")
            .arg(boxName(box), modeName(mode), textOf(text));
    case Kind::Paste:
        return QStringLiteral("paste into %1 %2: %3")
            .arg(boxName(box), modeName(mode), textOf(text));
    case Kind::Erase:
        return QStringLiteral("erase all of %1").arg(boxName(box));
    case Kind::SelectAll:
        return QStringLiteral("select all of %1").arg(boxName(box));
    case Kind::Menu:
        return QStringLiteral("menu entry \"%1\"").arg(entryName(entry));
    case Kind::Shortcut:
        return QStringLiteral("shortcut for \"%1\" with the focus on %2")
            .arg(entryName(entry), focus);
    case Kind::CloseEditor:
        return QStringLiteral("close box of Form1");
    case Kind::CloseCollection:
        return QStringLiteral("close box of Form2");
    case Kind::ConfirmInfo:
        return QStringLiteral("click OK in the info window");
    case Kind::CloseInfo:
        return QStringLiteral("close box of the info window");
    case Kind::Choose:
        // For an arrow key the line names the key and the option it is pressed on, not the route.
        if (route == Route::Arrow)
            return QStringLiteral("key %1 on the option \"%2\"")
                .arg(keyName(key), formatCaption(option));
        return QStringLiteral("option \"%1\" chosen %2")
            .arg(formatCaption(option), routeName(route));
    case Kind::EditorUndo:
        return QStringLiteral("editor's Rückgängig %1").arg(routeName(route));
    case Kind::EditorRedo:
        return QStringLiteral("editor's Wiederherstellen %1").arg(routeName(route));
    case Kind::PasteCode:
        // Without `newClipboard` the clipboard text is not shown, as the action leaves the
        // clipboard as it is.
        return QStringLiteral("Einfügen %1 with the focus on %2, %3")
            .arg(routeName(route), focus,
                 newClipboard ? QStringLiteral("the clipboard holding ") + textOf(text)
                              : QStringLiteral("the clipboard as it is"));
    case Kind::ShowOverview:
        return QStringLiteral("Zeichensatz %1").arg(routeName(route));
    case Kind::CloseOverview:
        return QStringLiteral("close box of Zeichensatz");
    case Kind::FocusGlyph:
        return QStringLiteral("keys to glyph %1 in Zeichensatz").arg(index);
    case Kind::OpenGlyph:
        // Enter opens whichever glyph has the focus, so its line leaves out `index`.
        return route == Route::Enter
                   ? QStringLiteral("Enter on the focused glyph")
                   : QStringLiteral("glyph %1 opened %2").arg(index).arg(routeName(route));
    case Kind::ReplaceLine:
        return QStringLiteral("Zeile ersetzen %1").arg(routeName(route));
    case Kind::PasteLine:
        return QStringLiteral("paste %1 into Zwischenablage %2")
            .arg(textOf(text), index < 0 ? QStringLiteral("at the very end")
                                         : QStringLiteral("at the start of line %1").arg(index));
    case Kind::EraseLine:
        return QStringLiteral("erase line %1 of Zwischenablage with its line break").arg(index);
    case Kind::CollectionUndo:
        return QStringLiteral("Ctrl+Z in Zwischenablage");
    case Kind::CollectionRedo:
        return QStringLiteral("Ctrl+Shift+Z in Zwischenablage");
    case Kind::GoOn:
        // Any route other than Menu is described as Ctrl+Enter on the named control.
        return route == Route::Menu
                   ? QStringLiteral("Sammeln/Ersetzen und weiter by its menu entry")
                   : QStringLiteral("Ctrl+Enter with the focus on %1").arg(focus);
    }
    return {};
}

} // namespace reliability
