#include "editor/EditorWindow.h"

#include "clipboard/BoundedPaste.h"
#include "clipboard/ClipboardCodeLine.h"
#include "clipboard/SystemClipboard.h"
#include "editor/EditorMenus.h"
#include "editor/FormOptions.h"
#include "editor/SetWindows.h"
#include "figure/SegmentFigure.h"
#include "info/InfoDialog.h"
#include "resources/Pictures.h"
#include "toolkit/Controls.h"
#include "toolkit/CourierNew.h"
#include "toolkit/QtText.h"
#include "toolkit/SetTextAnnounced.h"
#include "toolkit/Twips.h"
#include "toolkit/WindowSettings.h"
#include "toolkit/WindowShortcutsFirst.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>

namespace glyphor {

namespace {

const QString copyToolTip = QStringLiteral("kopieren in Zwischenablage");

} // namespace

EditorWindow::EditorWindow(QWidget* parent)
    : QMainWindow(parent), workbench_(SystemClipboard::instance()),
      surface_(workbench_.document(), this) {
    setObjectName(QStringLiteral("Form1"));
    setCentralWidget(&surface_);
    menus_ = new EditorMenus(*this, workbench_);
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

void EditorWindow::createControls() {
    QWidget& w = surface_;
    SegmentFigure& figure = surface_.figure();
    // Created back to front: the options' frame lies beneath the name box within it, and the
    // figure's keyboard stop, which the surface made first and which takes no pointer events
    // anyway, beneath everything.
    formOptions_ = new FormOptions(w);
    banner_ = makeImage(w, QStringLiteral("Image1"), {2280, 120, 3855, 1050},
                        pictures::banner(w.devicePixelRatioF()));
    clearButton_ =
        makePictureButton(w, QStringLiteral("Command_CLR"), {240, 2880, 550, 550}, pictures::cross());
    codeBox_ =
        makeTextBox(w, QStringLiteral("Code"), {2400, 3000, 3735, 375}, courierNew(9, true));
    codeBox_->setText(QStringLiteral("Code"));
    copyButton_ = makePictureButton(w, QStringLiteral("Command_copy"), {1560, 2880, 550, 550},
                                    pictures::folder(), copyToolTip);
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
    banner_->setAccessibleName(QStringLiteral("Glyphor, 16-Segment-Zeichengenerator"));

    QWidget::setTabOrder(clearButton_, codeBox_);
    QWidget::setTabOrder(codeBox_, copyButton_);
    QRadioButton& withCode = formOptions_->option(OutputFormat::WithCode);
    QRadioButton& decimal = formOptions_->option(OutputFormat::Decimal);
    QRadioButton& hex = formOptions_->option(OutputFormat::Hex);
    QWidget::setTabOrder(copyButton_, &withCode);
    QWidget::setTabOrder(&withCode, &decimal);
    QWidget::setTabOrder(&decimal, &hex);
    QWidget::setTabOrder(&hex, nameBox_);
    QWidget::setTabOrder(nameBox_, collectButton_);
    QWidget::setTabOrder(collectButton_, &figure);
    clearButton_->setFocus();

    // Only Ctrl+C and Ctrl+X are the window's even in a text box; paste and undo there stay the
    // text box's own.
    auto* shortcutsFirst = new WindowShortcutsFirst(*this);
    shortcutsFirst->putFirst(menus_->copy());
    shortcutsFirst->putFirst(menus_->end());
    shortcutsFirst->putFirst(menus_->goOn());
    shortcutsFirst->watch(*nameBox_);
    shortcutsFirst->watch(*codeBox_);
    BoundedPaste::install(*nameBox_, SystemClipboard::instance());
    BoundedPaste::install(*codeBox_, SystemClipboard::instance());
}

void EditorWindow::connectHandlers() {
    Workbench& workbench = workbench_;
    CharacterDocument& document = workbench.document();
    setWindows_ = new SetWindows(workbench, *this);
    // The set's entries work from the collection window too: Ctrl+G, and its text box's context
    // menu.
    setWindows_->lendToCollection({&menus_->overview(), &menus_->readySet(), &menus_->rewrite()});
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
    connect(formOptions_, &FormOptions::formChosen, &workbench, &Workbench::chooseForm);
    connect(&menus_->end(), &QAction::triggered, this, &EditorWindow::endProgram);
    connect(&menus_->copy(), &QAction::triggered, this, &EditorWindow::copyCode);
    connect(&menus_->info(), &QAction::triggered, this, &EditorWindow::showInfo);
    // The clipboard's owner may take its time: the line is shown when it arrives, even after
    // presses meanwhile, since the user asked for it; no answer changes nothing.
    auto* pastedLine = new ClipboardCodeLine(
        SystemClipboard::instance(), [this] { return set().chosenBase(); }, this);
    connect(&menus_->paste(), &QAction::triggered, pastedLine, &ClipboardCodeLine::request);
    connect(pastedLine, &ClipboardCodeLine::codeLineRead, &workbench,
            [&workbench](const Character& line) { workbench.paste(line); });
    connect(pastedLine, &ClipboardCodeLine::noCodeLine, &workbench,
            [&workbench] { workbench.paste(std::nullopt); });
    connect(&menus_->overview(), &QAction::triggered, this, &EditorWindow::showOverview);
    connect(&menus_->collection(), &QAction::triggered, setWindows_, &SetWindows::showCollection);
    connect(setWindows_, &SetWindows::characterChosen, this, &EditorWindow::showCharacterOfLine);
    connect(&menus_->replaceLine(), &QAction::triggered, &workbench,
            [this] { workbench_.replaceLine(codeBox_->text()); });
    connect(&workbench, &Workbench::goOnChanged, this, &EditorWindow::showLinkedLine);
    connect(&menus_->goOn(), &QAction::triggered, &workbench,
            [this] { workbench_.goOn(codeBox_->text()); });
    connect(&workbench, &Workbench::nextNameProposed, this, &EditorWindow::typeOverProposedName);
    connect(&menus_->readySet(), &QAction::triggered, this, &EditorWindow::completeReadySet);
    connect(&menus_->rewrite(), &QAction::triggered, &workbench, &Workbench::rewriteAll);
    connect(&menus_->cTable(), &QAction::triggered, &workbench, &Workbench::copyCTable);
    // Both work on the collection's lines alone: greyed while it is closed.
    for (QAction* entry : {&menus_->rewrite(), &menus_->cTable()}) {
        connect(&workbench.set(), &SetModel::textOpened, entry, [entry] { entry->setEnabled(true); });
        connect(&workbench.set(), &SetModel::textClosed, entry,
                [entry] { entry->setEnabled(false); });
    }
}

void EditorWindow::copyCode() {
    workbench_.copyCodeLine(codeBox_->text());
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
    menus_->replaceLine().setEnabled(set().editorLine() >= 0);
    menus_->goOn().setText(workbench_.goesOnByReplacing() ? QStringLiteral("Er&setzen und weiter")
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

// A step brought a name and a form: the name box and the options show them.
void EditorWindow::showNameAndForm() {
    // The document has them already; neither the box nor an option may send them back as the
    // user's.
    const QSignalBlocker showName(nameBox_);
    nameBox_->setText(toQString(document().name()));
    formOptions_->show(document().format());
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
    workbench_.end();
}

} // namespace glyphor

#include "moc_EditorWindow.cpp"
