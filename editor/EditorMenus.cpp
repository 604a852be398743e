#include "editor/EditorMenus.h"

#include "clipboard/ClipboardCodeLine.h"
#include "clipboard/SystemClipboard.h"
#include "editor/EditHistory.h"
#include "editor/ProposalEntry.h"
#include "model/SegmentMirror.h"
#include "toolkit/MenuBarFocus.h"
#include "workbench/Workbench.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace glyphor {

// The access keys, as the captions mark them with "&". Alt+D, Alt+B and Alt+A open the menus;
// an open menu matches Alt+letter against its own entries first, so no entry uses D, B or A.
// Each key is unique within its menu, the entries to come included:
//   Datei:      Ende E
//   Bearbeiten: Kopieren K, Einfügen E, Zeile ersetzen Z, Rückgängig R, Wiederherstellen W,
//               Invertieren I, Links/rechts spiegeln L, Oben/unten spiegeln O,
//               Vorschlag aus der Schrift V,
//               Grundzeichensatz ergänzen G, Sammeln und weiter S (the same entry reading
//               "Ersetzen und weiter" keeps S: "&Sammeln und weiter", "Er&setzen und weiter"),
//               Alle Zeilen umschreiben U ("Alle Zeilen &umschreiben"),
//               Als C-Tabelle kopieren C ("Als &C-Tabelle kopieren")
//   Ansicht:    Zeichensatz Z, Zwischenablage W ("Z&wischenablage")
// "?" has none: it is no letter (Shift+ß on a German keyboard); F10 and the arrows reach it.
EditorMenus::EditorMenus(QMainWindow& window, Workbench& workbench) : QObject(&window) {
    QMenuBar* menuBar = window.menuBar();
    QMenu* fileMenu = menuBar->addMenu(QStringLiteral("&Datei"));
    fileMenu->setObjectName(QStringLiteral("men_Datei"));
    endAction_ = fileMenu->addAction(QStringLiteral("&Ende"));
    endAction_->setObjectName(QStringLiteral("men_datei_Ende"));
    endAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));

    QMenu* editMenu = menuBar->addMenu(QStringLiteral("&Bearbeiten"));
    editMenu->setObjectName(QStringLiteral("men_bearbeiten"));
    copyAction_ = editMenu->addAction(QStringLiteral("&Kopieren "));
    copyAction_->setObjectName(QStringLiteral("men_bearbeiten_kopieren"));
    copyAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    createEditEntries(*editMenu, window, workbench);

    QMenu* viewMenu = menuBar->addMenu(QStringLiteral("&Ansicht"));
    viewMenu->setObjectName(QStringLiteral("men_ansicht"));
    overviewAction_ = viewMenu->addAction(QStringLiteral("&Zeichensatz"));
    overviewAction_->setObjectName(QStringLiteral("men_ansicht_zeichensatz"));
    // G for the glyphs: no text box here uses Ctrl+G, and Ctrl+R and Ctrl+H, the keys of
    // replacing, stay free.
    overviewAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    collectionAction_ = viewMenu->addAction(QStringLiteral("Z&wischenablage"));
    collectionAction_->setObjectName(QStringLiteral("men_ansicht_zwischenablage"));

    infoAction_ = menuBar->addAction(QStringLiteral("?"));
    infoAction_->setObjectName(QStringLiteral("men_info"));
    menuBar->setAccessibleName(QStringLiteral("Menüleiste"));
    // As on GNOME and KDE, F10 takes the keyboard into the menus.
    menuBarFocus_ = new MenuBarFocus(*menuBar);
    // The first menu opens with no entry chosen, so that F10 and Enter choose nothing; the arrow
    // keys go on from there (Down to its first entry, Up to its last, Left and Right to the next
    // menu). Escape closes the menu, a second Escape gives the keyboard back.
    connect(new QShortcut(QKeySequence(Qt::Key_F10), &window), &QShortcut::activated,
            menuBarFocus_, &MenuBarFocus::openFirstMenu);
}

void EditorMenus::createEditEntries(QMenu& editMenu, QWidget& window, Workbench& workbench) {
    const auto addEntry = [&editMenu](const QString& caption, const QString& name) {
        QAction* action = editMenu.addAction(caption);
        action->setObjectName(name);
        return action;
    };
    // An edit of the lit segments alone is one line here: the document makes it a step.
    CharacterDocument& document = workbench.document();
    const auto addSegmentEdit = [&](const QString& caption, const QString& name,
                                    CharacterDocument::SegmentEdit edit) {
        connect(addEntry(caption, name), &QAction::triggered, &document,
                [&document, edit] { document.editSegments(edit); });
    };
    pasteAction_ =
        addEntry(QStringLiteral("&Einfügen"), QStringLiteral("men_bearbeiten_einfuegen"));
    pasteAction_->setShortcut(QKeySequence::Paste);
    enableWhileClipboardHoldsCodeLine(*pasteAction_, window, SystemClipboard::instance());
    // R for replacing: neither the window nor its text boxes use Ctrl+R.
    replaceLineAction_ = addEntry(QStringLiteral("&Zeile ersetzen"),
                                  QStringLiteral("men_bearbeiten_zeile_ersetzen"));
    replaceLineAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    replaceLineAction_->setEnabled(false);
    addHistoryEntries(editMenu, document.history());
    addSegmentEdit(QStringLiteral("&Invertieren"), QStringLiteral("men_bearbeiten_invertieren"),
                   inverted);
    addSegmentEdit(QStringLiteral("&Links/rechts spiegeln"),
                   QStringLiteral("men_bearbeiten_spiegeln_lr"), mirroredLeftRight);
    addSegmentEdit(QStringLiteral("&Oben/unten spiegeln"),
                   QStringLiteral("men_bearbeiten_spiegeln_ou"), mirroredTopBottom);
    new ProposalEntry(editMenu, workbench);
    // One key between characters: gather this one and go on to the next name, or, while the
    // character came from a line, write it back and go on to the next line.
    goOnAction_ = addEntry(QStringLiteral("&Sammeln und weiter"),
                           QStringLiteral("men_bearbeiten_sammeln_und_weiter"));
    goOnAction_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Return),
                               QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Enter)});
    readySetAction_ = addEntry(QStringLiteral("&Grundzeichensatz ergänzen"),
                               QStringLiteral("men_bearbeiten_grundzeichensatz"));
    // Only the collection's lines are rewritten: greyed while it is closed.
    rewriteAction_ = addEntry(QStringLiteral("Alle Zeilen &umschreiben"),
                              QStringLiteral("men_bearbeiten_umschreiben"));
    rewriteAction_->setEnabled(false);
    cTableAction_ = addEntry(QStringLiteral("Als &C-Tabelle kopieren"),
                             QStringLiteral("men_bearbeiten_c_tabelle"));
    cTableAction_->setEnabled(false);
}

} // namespace glyphor

#include "moc_EditorMenus.cpp"
