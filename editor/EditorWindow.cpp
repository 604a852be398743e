#include "editor/EditorWindow.h"

#include "clipboard/BoundedPaste.h"
#include "clipboard/ClipboardCodeLine.h"
#include "clipboard/SystemClipboard.h"
#include "editor/EditHistory.h"
#include "editor/ProposalEntry.h"
#include "editor/SetWindows.h"
#include "figure/SegmentFigure.h"
#include "info/InfoDialog.h"
#include "model/CTable.h"
#include "model/SegmentMirror.h"
#include "resources/Pictures.h"
#include "toolkit/Controls.h"
#include "toolkit/CourierNew.h"
#include "toolkit/MenuBarFocus.h"
#include "toolkit/QtText.h"
#include "toolkit/SetTextAnnounced.h"
#include "toolkit/Twips.h"
#include "toolkit/WindowSettings.h"
#include "toolkit/WindowShortcutsFirst.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QToolButton>

#include <utility>

namespace glyphor {

namespace {

const QString copyToolTip = QStringLiteral("kopieren in Zwischenablage");

} // namespace

EditorWindow::EditorWindow(QWidget* parent)
    : QMainWindow(parent), surface_(workbench_.document(), this) {
    setObjectName(QStringLiteral("Form1"));
    setCentralWidget(&surface_);
    createMenu();
    createControls();
    applyWindowSettings(*this, surface_,
                        {.caption = QStringLiteral("  Glyphor"),
                         .icon = pictures::gear(),
                         .clientSize = {6330, 3585}});
    connectHandlers();
    // The controls start showing the document: "mit Code" and its code line.
    showNameAndForm();
    showCodeLine();
}

// The windows that show the set go before it.
EditorWindow::~EditorWindow() {
    delete setWindows_;
}

CollectionWindow* EditorWindow::collectionWindow() const {
    return setWindows_->collection();
}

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
void EditorWindow::createMenu() {
    QMenu* fileMenu = menuBar()->addMenu(QStringLiteral("&Datei"));
    fileMenu->setObjectName(QStringLiteral("men_Datei"));
    endAction_ = fileMenu->addAction(QStringLiteral("&Ende"));
    endAction_->setObjectName(QStringLiteral("men_datei_Ende"));
    endAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));

    QMenu* editMenu = menuBar()->addMenu(QStringLiteral("&Bearbeiten"));
    editMenu->setObjectName(QStringLiteral("men_bearbeiten"));
    copyAction_ = editMenu->addAction(QStringLiteral("&Kopieren "));
    copyAction_->setObjectName(QStringLiteral("men_bearbeiten_kopieren"));
    copyAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    createEditEntries(*editMenu);

    QMenu* viewMenu = menuBar()->addMenu(QStringLiteral("&Ansicht"));
    viewMenu->setObjectName(QStringLiteral("men_ansicht"));
    overviewAction_ = viewMenu->addAction(QStringLiteral("&Zeichensatz"));
    overviewAction_->setObjectName(QStringLiteral("men_ansicht_zeichensatz"));
    // G for the glyphs: no text box here uses Ctrl+G, and Ctrl+R and Ctrl+H, the keys of
    // replacing, stay free.
    overviewAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    collectionAction_ = viewMenu->addAction(QStringLiteral("Z&wischenablage"));
    collectionAction_->setObjectName(QStringLiteral("men_ansicht_zwischenablage"));

    infoAction_ = menuBar()->addAction(QStringLiteral("?"));
    infoAction_->setObjectName(QStringLiteral("men_info"));
    menuBar()->setAccessibleName(QStringLiteral("Menüleiste"));
    // As on GNOME and KDE, F10 takes the keyboard into the menus.
    menuBarFocus_ = new MenuBarFocus(*menuBar());
    connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, this,
            &EditorWindow::openMenuBar);
}

void EditorWindow::createEditEntries(QMenu& editMenu) {
    const auto addEntry = [&editMenu](const QString& caption, const QString& name) {
        QAction* action = editMenu.addAction(caption);
        action->setObjectName(name);
        return action;
    };
    // An edit of the lit segments alone is one line here: the document makes it a step.
    CharacterDocument& document = workbench_.document();
    const auto addSegmentEdit = [&](const QString& caption, const QString& name,
                                    CharacterDocument::SegmentEdit edit) {
        connect(addEntry(caption, name), &QAction::triggered, &document,
                [&document, edit] { document.editSegments(edit); });
    };
    pasteAction_ =
        addEntry(QStringLiteral("&Einfügen"), QStringLiteral("men_bearbeiten_einfuegen"));
    pasteAction_->setShortcut(QKeySequence::Paste);
    enableWhileClipboardHoldsCodeLine(*pasteAction_, *this, SystemClipboard::instance());
    pastedLine_ = new ClipboardCodeLine(
        SystemClipboard::instance(), [this] { return set().chosenBase(); }, this);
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
    new ProposalEntry(editMenu, document, proposals_);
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

void EditorWindow::createControls() {
    QWidget& w = surface_;
    SegmentFigure& figure = surface_.figure();
    // Created back to front: the group box lies beneath the options it frames, and the figure's
    // keyboard stop, which the surface made first and which takes no pointer events anyway,
    // beneath everything.
    formatFrame_ = makeGroupBox(w, QStringLiteral("Frame1"), {2400, 1440, 2295, 1335});
    banner_ = makeImage(w, QStringLiteral("Image1"), {2280, 120, 3855, 1050},
                        pictures::banner(w.devicePixelRatioF()));
    clearButton_ =
        makePictureButton(w, QStringLiteral("Command_CLR"), {240, 2880, 550, 550}, pictures::cross());
    codeBox_ =
        makeTextBox(w, QStringLiteral("Code"), {2400, 3000, 3735, 375}, courierNew(9, true));
    codeBox_->setText(QStringLiteral("Code"));
    copyButton_ = makePictureButton(w, QStringLiteral("Command_copy"), {1560, 2880, 550, 550},
                                    pictures::folder(), copyToolTip);
    withCodeOption_ = makeOptionButton(w, QStringLiteral("Option_mit_Code"),
                                       {2640, 1680, 1335, 255}, QStringLiteral("mit Code"));
    decimalOption_ = makeOptionButton(w, QStringLiteral("Option_dez"), {2640, 2040, 1215, 255},
                                      QStringLiteral("dezimal"));
    hexOption_ = makeOptionButton(w, QStringLiteral("Option_hex"), {2640, 2400, 1215, 255},
                                  QStringLiteral("hex"));
    nameBox_ =
        makeTextBox(w, QStringLiteral("Zeichen"), {3840, 1657, 495, 300}, courierNew(9.75, false));
    collectButton_ = makePictureButton(w, QStringLiteral("Command_Zwischenablage"),
                                       {5520, 2280, 550, 550}, pictures::sheet(), copyToolTip);
    clearButton_->setAccessibleName(QStringLiteral("Alle Segmente löschen"));
    collectButton_->setAccessibleName(QStringLiteral("Sammeln in Zwischenablage"));
    // Names for assistive technology where neither a caption nor a tooltip gives one.
    w.setAccessibleName(QStringLiteral("Zeicheneditor"));
    figure.setAccessibleName(QStringLiteral("16-Segment-Figur"));
    figure.setAccessibleDescription(
        QStringLiteral("Pfeiltasten wählen ein Segment, Leertaste oder Eingabe schaltet es ein "
                       "oder aus. Zeigen hebt ein Segment hervor, Klicken schaltet es um."));
    formatFrame_->setAccessibleName(QStringLiteral("Ausgabeformat"));
    banner_->setAccessibleName(QStringLiteral("Glyphor, 16-Segment-Zeichengenerator"));

    QWidget::setTabOrder(clearButton_, codeBox_);
    QWidget::setTabOrder(codeBox_, copyButton_);
    QWidget::setTabOrder(copyButton_, withCodeOption_);
    QWidget::setTabOrder(withCodeOption_, decimalOption_);
    QWidget::setTabOrder(decimalOption_, hexOption_);
    QWidget::setTabOrder(hexOption_, nameBox_);
    QWidget::setTabOrder(nameBox_, collectButton_);
    QWidget::setTabOrder(collectButton_, &figure);
    clearButton_->setFocus();

    // Only Ctrl+C and Ctrl+X are the window's even in a text box; paste and undo there stay the
    // text box's own.
    auto* shortcutsFirst = new WindowShortcutsFirst(*this);
    shortcutsFirst->putFirst(*copyAction_);
    shortcutsFirst->putFirst(*endAction_);
    shortcutsFirst->putFirst(*goOnAction_);
    shortcutsFirst->watch(*nameBox_);
    shortcutsFirst->watch(*codeBox_);
    BoundedPaste::install(*nameBox_, SystemClipboard::instance());
    BoundedPaste::install(*codeBox_, SystemClipboard::instance());
}

void EditorWindow::connectHandlers() {
    Workbench& workbench = workbench_;
    CharacterDocument& document = workbench.document();
    setWindows_ = new SetWindows(workbench, proposals_, *this);
    // The set's entries work from the collection window too: Ctrl+G, and its text box's context
    // menu.
    setWindows_->lendToCollection({overviewAction_, readySetAction_, rewriteAction_});
    connect(&document, &CharacterDocument::codeLineWritten, this, &EditorWindow::showCodeLine);
    connect(&document, &CharacterDocument::nameAndFormChanged, this,
            &EditorWindow::showNameAndForm);
    connect(clearButton_, &QToolButton::clicked, &document,
            [&document] { document.changeSegments({}); });
    connect(copyButton_, &QToolButton::clicked, this, &EditorWindow::copyCode);
    connect(collectButton_, &QToolButton::clicked, &workbench,
            [this] { workbench_.gather(codeBox_->text()); });
    connect(nameBox_, &QLineEdit::textChanged, &document, [&document](const QString& name) {
        document.setName(std::u16string(u16view(name)));
    });
    // The user's choice of an option counts by any route: a click, also on the option already
    // checked (clicked alone), the keys, a screen reader's Toggle or a program's setChecked()
    // (toggled alone). A click that checks an option sends both, toggled first: it counts once.
    // The document's own writes to the options are kept from both.
    for (const OutputFormat format :
         {OutputFormat::WithCode, OutputFormat::Decimal, OutputFormat::Hex}) {
        QRadioButton* option = &optionFor(format);
        connect(option, &QRadioButton::pressed, this, [this] { toggledOption_ = nullptr; });
        connect(option, &QRadioButton::toggled, &workbench,
                [this, option, format](bool checked) {
                    if (!checked)
                        return;
                    toggledOption_ = option;
                    workbench_.chooseForm(format);
                });
        connect(option, &QRadioButton::clicked, &workbench, [this, option, format] {
            if (std::exchange(toggledOption_, nullptr) != option)
                workbench_.chooseForm(format);
        });
    }
    connect(endAction_, &QAction::triggered, this, &EditorWindow::endProgram);
    connect(copyAction_, &QAction::triggered, this, &EditorWindow::copyCode);
    connect(infoAction_, &QAction::triggered, this, &EditorWindow::showInfo);
    // The clipboard's owner may take its time: the line is shown when it arrives, even after
    // presses meanwhile, since the user asked for it; no answer changes nothing.
    connect(pasteAction_, &QAction::triggered, pastedLine_, &ClipboardCodeLine::request);
    connect(pastedLine_, &ClipboardCodeLine::codeLineRead, &workbench,
            [&workbench](const Character& line) { workbench.paste(line); });
    connect(pastedLine_, &ClipboardCodeLine::noCodeLine, &workbench,
            [&workbench] { workbench.paste(std::nullopt); });
    connect(overviewAction_, &QAction::triggered, this, &EditorWindow::showOverview);
    connect(collectionAction_, &QAction::triggered, setWindows_, &SetWindows::showCollection);
    connect(setWindows_, &SetWindows::characterChosen, this, &EditorWindow::showCharacterOfLine);
    connect(replaceLineAction_, &QAction::triggered, &workbench,
            [this] { workbench_.replaceLine(codeBox_->text()); });
    connect(&workbench, &Workbench::goOnChanged, this, &EditorWindow::showLinkedLine);
    connect(goOnAction_, &QAction::triggered, &workbench,
            [this] { workbench_.goOn(codeBox_->text()); });
    connect(&workbench, &Workbench::nextNameProposed, this, &EditorWindow::typeOverProposedName);
    connect(readySetAction_, &QAction::triggered, this, &EditorWindow::completeReadySet);
    connect(rewriteAction_, &QAction::triggered, &workbench, &Workbench::rewriteAll);
    const SetModel& set = workbench.set();
    connect(&set, &SetModel::textOpened, rewriteAction_, [this] { rewriteAction_->setEnabled(true); });
    connect(&set, &SetModel::textClosed, rewriteAction_,
            [this] { rewriteAction_->setEnabled(false); });
    // The collection's set as a C table: the clipboard alone changes, no step to undo.
    connect(cTableAction_, &QAction::triggered, this, [&set] {
        SystemClipboard::instance().setText(QString::fromStdString(cTable(set.glyphs())));
    });
    connect(&set, &SetModel::textOpened, cTableAction_, [this] { cTableAction_->setEnabled(true); });
    connect(&set, &SetModel::textClosed, cTableAction_,
            [this] { cTableAction_->setEnabled(false); });
}

// The first menu opens with no entry chosen, so that F10 and Enter choose nothing; the arrow
// keys go on from there (Down to its first entry, Up to its last, Left and Right to the next
// menu). Escape closes the menu, a second Escape gives the keyboard back.
void EditorWindow::openMenuBar() {
    menuBarFocus_->openFirstMenu();
}

void EditorWindow::copyCode() {
    SystemClipboard::instance().setText(codeBox_->text());
}

void EditorWindow::showInfo() {
    auto* dialog = new InfoDialog(this); // owned by this window until it closes and deletes itself
    dialog->open();
}

// The overview shows the gathered lines while the collection window is open, otherwise the
// clipboard's.
void EditorWindow::showOverview() {
    const SegmentFigure& figure = surface_.figure();
    setWindows_->showOverview(QRect(figure.mapToGlobal(QPoint(0, 0)), figure.size()));
}

void EditorWindow::showCharacter(const Character& character) {
    showCharacterOfLine(character, -1);
}

void EditorWindow::showCharacterOfLine(const Character& character, int line) {
    workbench_.openCharacter(character, line);
    raise();
    activateWindow();
}

// The entry is there while the line is; the key that goes on writes it back while the character
// keeps the line's name.
void EditorWindow::showLinkedLine() {
    replaceLineAction_->setEnabled(set().editorLine() >= 0);
    goOnAction_->setText(workbench_.goesOnByReplacing() ? QStringLiteral("Er&setzen und weiter")
                                                        : QStringLiteral("&Sammeln und weiter"));
}

// The collection window in front, then the ready set at its end.
void EditorWindow::completeReadySet() {
    setWindows_->showCollection();
    workbench_.completeReadySet();
}

// The collection window may have opened in front: the keyboard stays here, in the name box,
// with the proposed name selected so that typing replaces it.
void EditorWindow::typeOverProposedName() {
    activateWindow();
    nameBox_->setFocus(Qt::ShortcutFocusReason);
    nameBox_->selectAll();
}

QRadioButton& EditorWindow::optionFor(OutputFormat format) const {
    switch (format) {
    case OutputFormat::WithCode:
        return *withCodeOption_;
    case OutputFormat::Decimal:
        return *decimalOption_;
    case OutputFormat::Hex:
        break;
    }
    return *hexOption_;
}

// A step brought a name and a form: the name box and the options show them.
void EditorWindow::showNameAndForm() {
    // The document has them already; neither the box nor an option may send them back as the
    // user's. All three options are kept quiet: checking one unchecks the other.
    const QSignalBlocker showName(nameBox_);
    const QSignalBlocker showWithCode(withCodeOption_);
    const QSignalBlocker showDecimal(decimalOption_);
    const QSignalBlocker showHex(hexOption_);
    nameBox_->setText(toQString(document().name()));
    optionFor(document().format()).setChecked(true);
}

void EditorWindow::showCodeLine() {
    setTextAnnounced(*codeBox_, toQString(document().codeLine()));
}

void EditorWindow::closeEvent(QCloseEvent* event) {
    setWindows_->closeOverview();
    QMainWindow::closeEvent(event);
}

void EditorWindow::endProgram() {
    close();
    setWindows_->closeCollection();
}

} // namespace glyphor
