#include "editor/EditorWindow.h"

#include "clipboard/BoundedPaste.h"
#include "clipboard/ClipboardCodeLine.h"
#include "clipboard/SystemClipboard.h"
#include "collection/CollectionWindow.h"
#include "editor/CachedFrameLineEdit.h"
#include "editor/EditHistory.h"
#include "figure/SegmentFigure.h"
#include "info/InfoDialog.h"
#include "model/CodeLineReader.h"
#include "model/MissingNames.h"
#include "model/SegmentMirror.h"
#include "set/LineLink.h"
#include "overview/OverviewPlacement.h"
#include "overview/OverviewWindow.h"
#include "resources/Pictures.h"
#include "toolkit/Controls.h"
#include "toolkit/CourierNew.h"
#include "toolkit/MenuBarFocus.h"
#include "toolkit/QtText.h"
#include "toolkit/SetTextAnnounced.h"
#include "toolkit/Twips.h"
#include "toolkit/WindowGeometryMemory.h"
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

namespace glyphor {

namespace {

const QString copyToolTip = QStringLiteral("kopieren in Zwischenablage");

} // namespace

EditorWindow::EditorWindow(QWidget* parent)
    : QMainWindow(parent), document_(set_), surface_(document_, this) {
    setObjectName(QStringLiteral("Form1"));
    setCentralWidget(&surface_);
    createMenu();
    createControls();
    applyWindowSettings(*this, surface_,
                        {.caption = QStringLiteral("  Glyphor"),
                         .icon = QIcon(pictures::gear),
                         .clientSize = {6330, 3585}});
    connectHandlers();
    load();
}

// The windows that show the set go before it, and nobody hears it close its text as it goes.
EditorWindow::~EditorWindow() {
    delete overview_.data();
    delete collection_.data();
    set_.disconnect();
}

CollectionWindow* EditorWindow::collectionWindow() const {
    return collection_;
}

// The access keys, as the captions mark them with "&". Alt+D, Alt+B and Alt+A open the menus;
// an open menu matches Alt+letter against its own entries first, so no entry uses D, B or A.
// Each key is unique within its menu, the entries to come included:
//   Datei:      Ende E
//   Bearbeiten: Kopieren K, Einfügen E, Zeile ersetzen Z, Rückgängig R, Wiederherstellen W,
//               Invertieren I, Links/rechts spiegeln L, Oben/unten spiegeln O,
//               Grundzeichensatz ergänzen G, Sammeln und weiter S (the same entry reading
//               "Ersetzen und weiter" keeps S: "&Sammeln und weiter", "Er&setzen und weiter"),
//               Alle Zeilen umschreiben U ("Alle Zeilen &umschreiben")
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
    overviewPlace_ = new WindowGeometryMemory(this);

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
    const auto addSegmentEdit = [&](const QString& caption, const QString& name,
                                    CharacterDocument::SegmentEdit edit) {
        connect(addEntry(caption, name), &QAction::triggered, &document_,
                [this, edit] { document_.editSegments(edit); });
    };
    pasteAction_ =
        addEntry(QStringLiteral("&Einfügen"), QStringLiteral("men_bearbeiten_einfuegen"));
    pasteAction_->setShortcut(QKeySequence::Paste);
    enableWhileClipboardHoldsCodeLine(*pasteAction_, *this, SystemClipboard::instance());
    pastedLine_ = new ClipboardCodeLine(
        SystemClipboard::instance(), [this] { return set_.chosenBase(); }, this);
    // R for replacing: neither the window nor its text boxes use Ctrl+R.
    replaceLineAction_ = addEntry(QStringLiteral("&Zeile ersetzen"),
                                  QStringLiteral("men_bearbeiten_zeile_ersetzen"));
    replaceLineAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    replaceLineAction_->setEnabled(false);
    addHistoryEntries(editMenu, document_.history());
    addSegmentEdit(QStringLiteral("&Invertieren"), QStringLiteral("men_bearbeiten_invertieren"),
                   inverted);
    addSegmentEdit(QStringLiteral("&Links/rechts spiegeln"),
                   QStringLiteral("men_bearbeiten_spiegeln_lr"), mirroredLeftRight);
    addSegmentEdit(QStringLiteral("&Oben/unten spiegeln"),
                   QStringLiteral("men_bearbeiten_spiegeln_ou"), mirroredTopBottom);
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
}

void EditorWindow::createControls() {
    QWidget& w = surface_;
    SegmentFigure& figure = surface_.figure();
    // Created back to front: the group box lies beneath the options it frames, and the figure's
    // keyboard stop, which the surface made first and which takes no pointer events anyway,
    // beneath everything.
    formatFrame_ = makeGroupBox(w, QStringLiteral("Frame1"), {2400, 1440, 2295, 1335});
    banner_ = makeImage(w, QStringLiteral("Image1"), {2280, 120, 3855, 1050}, pictures::banner);
    clearButton_ =
        makePictureButton(w, QStringLiteral("Command_CLR"), {240, 2880, 550, 550}, pictures::cross);
    codeBox_ = makePlainGroundTextBox(w, QStringLiteral("Code"), {2400, 3000, 3735, 375},
                                      courierNew(9, true));
    codeBox_->setText(QStringLiteral("Code"));
    copyButton_ = makePictureButton(w, QStringLiteral("Command_copy"), {1560, 2880, 550, 550},
                                    pictures::folder, copyToolTip);
    withCodeOption_ = makeOptionButton(w, QStringLiteral("Option_mit_Code"),
                                       {2640, 1680, 1335, 255}, QStringLiteral("mit Code"));
    decimalOption_ = makeOptionButton(w, QStringLiteral("Option_dez"), {2640, 2040, 1215, 255},
                                      QStringLiteral("dezimal"));
    hexOption_ = makeOptionButton(w, QStringLiteral("Option_hex"), {2640, 2400, 1215, 255},
                                  QStringLiteral("hex"));
    nameBox_ =
        makeTextBox(w, QStringLiteral("Zeichen"), {3840, 1657, 495, 300}, courierNew(9.75, false));
    collectButton_ = makePictureButton(w, QStringLiteral("Command_Zwischenablage"),
                                       {5520, 2280, 550, 550}, pictures::sheet, copyToolTip);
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
    connect(&document_, &CharacterDocument::codeLineWritten, this, &EditorWindow::updateCode);
    connect(&document_, &CharacterDocument::labelChanged, this, &EditorWindow::showLabel);
    connect(clearButton_, &QToolButton::clicked, this, &EditorWindow::clearFigure);
    connect(copyButton_, &QToolButton::clicked, this, &EditorWindow::copyCode);
    connect(collectButton_, &QToolButton::clicked, this, &EditorWindow::collectCode);
    connect(nameBox_, &QLineEdit::textChanged, &document_,
            [this](const QString& name) { document_.setName(std::u16string(u16view(name))); });
    // The user's choice of an option counts by any route: a click, also on the option already
    // checked (clicked alone), the keys, a screen reader's Toggle or a program's setChecked()
    // (toggled alone). The document's own writes to the options are kept from both.
    for (const OutputFormat format :
         {OutputFormat::WithCode, OutputFormat::Decimal, OutputFormat::Hex}) {
        QRadioButton& option = optionFor(format);
        connect(&option, &QRadioButton::clicked, this, [this, format] { chooseForm(format); });
        connect(&option, &QRadioButton::toggled, this, [this, format](bool checked) {
            if (checked)
                chooseForm(format);
        });
    }
    connect(endAction_, &QAction::triggered, this, &EditorWindow::endProgram);
    connect(copyAction_, &QAction::triggered, this, &EditorWindow::copyCode);
    connect(infoAction_, &QAction::triggered, this, &EditorWindow::showInfo);
    connect(pasteAction_, &QAction::triggered, this, &EditorWindow::pasteCode);
    connect(pastedLine_, &ClipboardCodeLine::codeLineRead, this,
            [this](const Character& line) { document_.changeCharacter(line); });
    connect(pastedLine_, &ClipboardCodeLine::noCodeLine, this,
            [this] { document_.writeCodeLine(); });
    connect(overviewAction_, &QAction::triggered, this, &EditorWindow::showOverview);
    connect(collectionAction_, &QAction::triggered, this, &EditorWindow::showCollection);
    connect(replaceLineAction_, &QAction::triggered, this, &EditorWindow::replaceLine);
    connect(&set_, &SetModel::editorLineChanged, this, &EditorWindow::showLinkedLine);
    // The name typed, or the line's name edited in the collection.
    connect(&document_, &CharacterDocument::codeLineWritten, this, &EditorWindow::showLinkedLine);
    connect(&set_, &SetModel::glyphsChanged, this, &EditorWindow::showLinkedLine);
    connect(goOnAction_, &QAction::triggered, this, &EditorWindow::collectOrReplaceAndGoOn);
    connect(readySetAction_, &QAction::triggered, this, &EditorWindow::completeReadySet);
    connect(rewriteAction_, &QAction::triggered, this,
            [this] { set_.rewriteAll(set_.chosenForm()); });
    connect(&set_, &SetModel::textOpened, rewriteAction_, [this] { rewriteAction_->setEnabled(true); });
    connect(&set_, &SetModel::textClosed, rewriteAction_,
            [this] { rewriteAction_->setEnabled(false); });
}

void EditorWindow::load() {
    withCodeOption_->click(); // selecting the option runs its click handling
}

void EditorWindow::clearFigure() {
    document_.changeSegments({});
}

// The pasted line brings its name and form along, and the code line is then written anew in
// Glyphor's own form of it. The clipboard's owner may take its time: the line is shown when it
// arrives, even after presses meanwhile, since the user asked for it; a text without a code
// line rewrites the code line, and no answer changes nothing.
void EditorWindow::pasteCode() {
    pastedLine_->request();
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

void EditorWindow::collectCode() {
    openCollection();
    collection_->append(codeBox_->text(), document_.format());
}

// The collection window as it is, in front, without a line added.
void EditorWindow::showCollection() {
    openCollection();
    collection_->raise();
    collection_->activateWindow();
}

void EditorWindow::openCollection() {
    if (!collection_ || !collection_->isVisible()) {
        // Top-level, no owner; it deletes itself when closed.
        collection_ = new CollectionWindow(set_);
        collection_->show();
    }
}

void EditorWindow::showInfo() {
    auto* dialog = new InfoDialog(this); // owned by this window until it closes and deletes itself
    dialog->open();
}

// The overview shows the gathered lines while the collection window is open, otherwise the
// clipboard's.
void EditorWindow::showOverview() {
    if (!overview_) {
        // Top-level, no owner; it deletes itself when closed.
        overview_ = new OverviewWindow(set_);
        connect(overview_, &OverviewWindow::characterChosen, this,
                &EditorWindow::showCharacterOfLine);
        overviewPlace_->watch(*overview_);
        if (!overviewPlace_->restore(*overview_)) {
            const SegmentFigure& figure = surface_.figure();
            placeOverview(*overview_, *this, collection_,
                          QRect(figure.mapToGlobal(QPoint(0, 0)), figure.size()));
        }
    }
    overview_->show();
    overview_->raise();
    overview_->activateWindow();
}

void EditorWindow::showCharacter(const Character& character) {
    showCharacterOfLine(character, -1);
}

// Opening a character of the overview is the same step as pasting its line, with its link.
void EditorWindow::showCharacterOfLine(const Character& character, int line) {
    if (line >= 0)
        document_.openFromLine(character, line);
    else
        document_.changeCharacter(character);
    raise();
    activateWindow();
}

// The code line goes over the linked line as the sheet button would append it, marked with its
// form, as one edit of the collection: its undo brings the old line back.
void EditorWindow::replaceLine() {
    if (const std::shared_ptr<LineLink>& link = set_.editorLink())
        set_.replaceLine(*link, codeBox_->text(), document_.format());
}

// The entry is there while the line is; the key that goes on writes it back while the character
// keeps the line's name.
void EditorWindow::showLinkedLine() {
    replaceLineAction_->setEnabled(set_.editorLine() >= 0);
    goOnAction_->setText(goesOnByReplacing() ? QStringLiteral("Er&setzen und weiter")
                                             : QStringLiteral("&Sammeln und weiter"));
}

// A character opened from a line and named anew is a new character made from it: going on
// gathers it and leaves its source line as it was.
bool EditorWindow::goesOnByReplacing() const {
    const int line = set_.editorLine();
    const int glyph = line >= 0 ? set_.glyphs().glyphOfLine(line) : -1;
    return glyph >= 0 && set_.glyphs().glyph(glyph).name == document_.name();
}

// Every printable ASCII character the collection has no line for yet, in Glyphor's own design,
// after the user's lines, in the form the user last chose: one edit of the collection.
void EditorWindow::completeReadySet() {
    showCollection();
    const OutputFormat form = set_.chosenForm();
    QStringList lines;
    for (const Character& character : readyCharactersMissing(
             [this](std::u16string_view name) { return set_.collectionHasNamed(name); }, form))
        lines << toQString(codeLine(character.name, character.segments, form));
    collection_->append(lines, form);
}

void EditorWindow::collectOrReplaceAndGoOn() {
    if (goesOnByReplacing())
        replaceAndGoOn();
    else
        collectAndGoOn();
}

// The line is gathered; the figure starts empty under the next name the set still lacks, which
// typing replaces. One step of the history: its undo brings the character, its name and link.
void EditorWindow::collectAndGoOn() {
    collectCode();
    const std::u16string next = proposedNextName(
        document_.name(), [this](std::u16string_view name) { return set_.collectionHasNamed(name); });
    document_.changeCharacter({.name = next, .format = document_.format(), .segments = {}});
    // The collection window may have opened in front: the keyboard stays here.
    activateWindow();
    nameBox_->setFocus(Qt::ShortcutFocusReason);
    nameBox_->selectAll();
}

// The character goes back over its line, and the next code line of the set opens, linked; after
// the last one the editor stays where it is.
void EditorWindow::replaceAndGoOn() {
    const int line = set_.editorLine();
    replaceLine();
    const CharacterSet& glyphs = set_.glyphs();
    const int next = glyphs.firstGlyphAfter(line);
    if (next >= 0)
        document_.openFromLine(glyphs.glyph(next), glyphs.lineOfGlyph(next));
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

// The user chose a form: the set reads by it, the document writes in it.
void EditorWindow::chooseForm(OutputFormat format) {
    set_.choose(format);
    document_.setFormat(format);
}

// A step brought a name and a form: the name box and the options show them.
void EditorWindow::showLabel() {
    // The document has them already; neither the box nor an option may send them back as the
    // user's. All three options are kept quiet: checking one unchecks the other.
    const QSignalBlocker showName(nameBox_);
    const QSignalBlocker showWithCode(withCodeOption_);
    const QSignalBlocker showDecimal(decimalOption_);
    const QSignalBlocker showHex(hexOption_);
    nameBox_->setText(toQString(document_.name()));
    optionFor(document_.format()).setChecked(true);
}

void EditorWindow::updateCode() {
    setTextAnnounced(*codeBox_, toQString(document_.codeLine()));
}

void EditorWindow::closeEvent(QCloseEvent* event) {
    if (overview_ && overview_->isVisible())
        overview_->close();
    QMainWindow::closeEvent(event);
}

void EditorWindow::endProgram() {
    close();
    // Only an open collection window is closed: one closed already may still wait for its
    // deletion, and its close handler, which puts its text on the clipboard, runs once. (Qt 6.4
    // sends a closed top-level window no second close event, but that is Qt's own detail.)
    if (collection_ && collection_->isVisible())
        collection_->close();
}

} // namespace glyphor
