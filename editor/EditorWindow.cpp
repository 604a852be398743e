#include "editor/EditorWindow.h"

#include "collection/CollectionWindow.h"
#include "editor/ClipboardCodeLine.h"
#include "editor/EditHistory.h"
#include "figure/SegmentFigure.h"
#include "info/InfoDialog.h"
#include "model/BorderLines.h"
#include "model/CodeLineReader.h"
#include "model/HitZones.h"
#include "model/SegmentMirror.h"
#include "overview/OverviewWindow.h"
#include "resources/Pictures.h"
#include "toolkit/Clipboard.h"
#include "toolkit/Controls.h"
#include "toolkit/CourierNew.h"
#include "toolkit/LinePainter.h"
#include "toolkit/LineSurface.h"
#include "toolkit/QtText.h"
#include "toolkit/SetTextAnnounced.h"
#include "toolkit/Twips.h"
#include "toolkit/WindowSettings.h"
#include "toolkit/WindowShortcutsFirst.h"

#include <QAction>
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

EditorWindow::EditorWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Form1"));
    surface_ = new LineSurface(this);
    setCentralWidget(surface_);
    createMenu();
    createControls();
    showFigure();
    applyWindowSettings(*this, *surface_,
                        {.caption = QStringLiteral("  Glyphor"),
                         .icon = QIcon(pictures::gear),
                         .clientSizeTwips = QSize(6330, 3585)});
    connectHandlers();
    load();
}

EditorWindow::~EditorWindow() {
    delete overview_.data();
}

CollectionWindow* EditorWindow::collectionWindow() const {
    return collection_;
}

void EditorWindow::createMenu() {
    QMenu* fileMenu = menuBar()->addMenu(QStringLiteral("Datei"));
    fileMenu->setObjectName(QStringLiteral("men_Datei"));
    endAction_ = fileMenu->addAction(QStringLiteral("Ende"));
    endAction_->setObjectName(QStringLiteral("men_datei_Ende"));
    endAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));

    QMenu* editMenu = menuBar()->addMenu(QStringLiteral("Bearbeiten"));
    editMenu->setObjectName(QStringLiteral("men_bearbeiten"));
    copyAction_ = editMenu->addAction(QStringLiteral("Kopieren "));
    copyAction_->setObjectName(QStringLiteral("men_bearbeiten_kopieren"));
    copyAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    createEditEntries(*editMenu);

    QMenu* viewMenu = menuBar()->addMenu(QStringLiteral("Ansicht"));
    viewMenu->setObjectName(QStringLiteral("men_ansicht"));
    overviewAction_ = viewMenu->addAction(QStringLiteral("Zeichensatz"));
    overviewAction_->setObjectName(QStringLiteral("men_ansicht_zeichensatz"));

    infoAction_ = menuBar()->addAction(QStringLiteral("?"));
    infoAction_->setObjectName(QStringLiteral("men_info"));
    menuBar()->setAccessibleName(QStringLiteral("Menüleiste"));
    // As on GNOME and KDE, F10 takes the keyboard into the menus.
    connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, this,
            &EditorWindow::openMenuBar);
}

void EditorWindow::createEditEntries(QMenu& editMenu) {
    const auto addEntry = [&editMenu](const QString& caption, const QString& name) {
        QAction* action = editMenu.addAction(caption);
        action->setObjectName(name);
        return action;
    };
    pasteAction_ = addEntry(QStringLiteral("Einfügen"), QStringLiteral("men_bearbeiten_einfuegen"));
    pasteAction_->setShortcut(QKeySequence::Paste);
    enableWhileClipboardHoldsCodeLine(*pasteAction_, *this);
    history_ = new EditHistory(*this, [this](const EditState& state) { showState(state); });
    history_->addEntriesTo(editMenu);
    invertAction_ =
        addEntry(QStringLiteral("Invertieren"), QStringLiteral("men_bearbeiten_invertieren"));
    mirrorLeftRightAction_ = addEntry(QStringLiteral("Links/rechts spiegeln"),
                                      QStringLiteral("men_bearbeiten_spiegeln_lr"));
    mirrorTopBottomAction_ = addEntry(QStringLiteral("Oben/unten spiegeln"),
                                      QStringLiteral("men_bearbeiten_spiegeln_ou"));
}

void EditorWindow::createControls() {
    QWidget& w = *surface_;
    // Created back to front: the group box lies beneath the options it frames, and the figure's
    // keyboard stop, which takes no pointer events anyway, beneath everything.
    figure_ =
        new SegmentFigure(w,
                          twipsRect(leftBorder.x1, topBorder.y1, rightBorder.x1 - leftBorder.x1,
                                    bottomBorder.y1 - topBorder.y1),
                          segments_);
    figure_->setObjectName(QStringLiteral("Figur"));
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
    figure_->setAccessibleName(QStringLiteral("16-Segment-Figur"));
    figure_->setAccessibleDescription(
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
    QWidget::setTabOrder(collectButton_, figure_);
    clearButton_->setFocus();

    // Only Ctrl+C and Ctrl+X are the window's even in a text box; paste and undo there stay the
    // text box's own.
    auto* shortcutsFirst = new WindowShortcutsFirst(*this);
    shortcutsFirst->putFirst(*copyAction_);
    shortcutsFirst->putFirst(*endAction_);
    shortcutsFirst->watch(*nameBox_);
    shortcutsFirst->watch(*codeBox_);
}

// The figure paints the segments from segments_ itself; the surface beneath holds only the
// border, which never changes.
void EditorWindow::showFigure() {
    for (const LineRecord& border : borderLines)
        surface_->addLine(border);
    segments_.setObserver(
        [this](int i, SegmentArray::Change change) { figure_->showChange(i, change); });
}

void EditorWindow::connectHandlers() {
    connect(surface_, &LineSurface::pointerMoved, this, &EditorWindow::highlightSegmentAt);
    connect(surface_, &LineSurface::pointerPressed, this, &EditorWindow::toggleActiveSegment);
    connect(figure_, &SegmentFigure::moveRequested, this, &EditorWindow::moveHighlight);
    connect(figure_, &SegmentFigure::pressRequested, this, &EditorWindow::toggleActiveSegment);
    connect(figure_, &SegmentFigure::toggleRequested, this, &EditorWindow::toggleSegment);
    connect(clearButton_, &QToolButton::clicked, this, &EditorWindow::clearFigure);
    connect(copyButton_, &QToolButton::clicked, this, &EditorWindow::copyCode);
    connect(collectButton_, &QToolButton::clicked, this, &EditorWindow::collectCode);
    connect(nameBox_, &QLineEdit::textChanged, this, &EditorWindow::updateCode);
    for (QRadioButton* option : {withCodeOption_, decimalOption_, hexOption_})
        connect(option, &QRadioButton::clicked, this, &EditorWindow::updateCode);
    connect(endAction_, &QAction::triggered, this, &EditorWindow::endProgram);
    connect(copyAction_, &QAction::triggered, this, &EditorWindow::copyCode);
    connect(infoAction_, &QAction::triggered, this, &EditorWindow::showInfo);
    connect(pasteAction_, &QAction::triggered, this, &EditorWindow::pasteCode);
    connect(invertAction_, &QAction::triggered, this, &EditorWindow::invertFigure);
    connect(mirrorLeftRightAction_, &QAction::triggered, this, &EditorWindow::mirrorLeftRight);
    connect(mirrorTopBottomAction_, &QAction::triggered, this, &EditorWindow::mirrorTopBottom);
    connect(overviewAction_, &QAction::triggered, this, &EditorWindow::showOverview);
}

void EditorWindow::load() {
    highlightMode_ = mergePen;
    litColor_ = blue;
    figure_->setLitColor(litColor_);
    withCodeOption_->click(); // selecting the option runs its click handling
}

void EditorWindow::highlightSegmentAt(QPointF twips) {
    highlightSegment(segmentAt(twips.x(), twips.y()));
}

// An arrow key goes on from the highlighted segment; with none highlighted it starts next to
// the middle of the figure.
void EditorWindow::moveHighlight(Direction direction) {
    const int active = activeSegment();
    highlightSegment(active < noSegment ? neighbourOf(active, direction) : firstSegment(direction));
}

void EditorWindow::highlightSegment(int segment) {
    // The screen hears only the net change: the segment left and the segment entered.
    SegmentArray::ChangeBatch batch(segments_);
    segments_.resetHighlight();
    if (segment != noSegment)
        segments_.highlight(segment, highlightMode_);
}

// A press acts on the segment found by the last movement, not on where it lands.
void EditorWindow::toggleActiveSegment() {
    const int active = activeSegment();
    if (active < noSegment)
        edit({withToggled(litSegments(), active)});
    else
        updateCode();
}

// Assistive technology switches a segment as the pointer does: onto it, then a press.
void EditorWindow::toggleSegment(int segment) {
    highlightSegment(segment);
    toggleActiveSegment();
}

void EditorWindow::clearFigure() {
    edit({});
}

// The pasted line brings its name and form along, and the code line is then written anew in
// Glyphor's own form of it.
void EditorWindow::pasteCode() {
    if (const std::optional<Character> line = clipboardCodeLine(outputFormat()))
        showCodeLine(*line);
    else
        updateCode();
}

void EditorWindow::showCodeLine(const Character& line) {
    edit({line.segments, CharacterLabel{line.name, line.format}});
}

void EditorWindow::invertFigure() {
    edit({inverted(litSegments())});
}

void EditorWindow::mirrorLeftRight() {
    edit({glyphor::mirroredLeftRight(litSegments())});
}

void EditorWindow::mirrorTopBottom() {
    edit({glyphor::mirroredTopBottom(litSegments())});
}

// The first menu opens with its first entry selected; the arrow keys go on from there.
void EditorWindow::openMenuBar() {
    QMenu& first = *menuBar()->actions().constFirst()->menu();
    menuBar()->setFocus(Qt::MenuBarFocusReason);
    menuBar()->setActiveAction(first.menuAction());
    first.setActiveAction(first.actions().constFirst());
}

void EditorWindow::copyCode() {
    setClipboardText(codeBox_->text());
}

void EditorWindow::collectCode() {
    if (!collection_ || !collection_->isVisible()) {
        collection_ = new CollectionWindow; // top-level, no owner; it deletes itself when closed
        collection_->show();
        if (overview_)
            overview_->follow(collection_->document());
    }
    collection_->append(codeBox_->text());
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
        overview_ = new OverviewWindow([this] { return outputFormat(); });
        overview_->follow(collection_ && collection_->isVisible() ? collection_->document()
                                                                  : nullptr);
        connect(overview_, &OverviewWindow::characterChosen, this, &EditorWindow::showCharacter);
    }
    overview_->show();
    overview_->raise();
    overview_->activateWindow();
}

// Opening a character of the overview is the same step as pasting its line.
void EditorWindow::showCharacter(const Character& character) {
    showCodeLine(character);
    raise();
    activateWindow();
}

// One option is selected from the moment the window has loaded, and options only ever pass the
// selection on.
OutputFormat EditorWindow::outputFormat() const {
    if (withCodeOption_->isChecked())
        return OutputFormat::WithCode;
    if (decimalOption_->isChecked())
        return OutputFormat::Decimal;
    return OutputFormat::Hex;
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

CodeBytes EditorWindow::litSegments() const {
    return codeBytes(segments_, litColor_);
}

EditState EditorWindow::currentState(bool withLabel) const {
    EditState state{litSegments(), {}};
    if (withLabel)
        state.label = CharacterLabel{std::u16string(u16view(nameBox_->text())), outputFormat()};
    return state;
}

// An edit that changes nothing is no step, but the code line is written anew all the same, as
// after a press in a gap; a step writes it as it shows its state.
void EditorWindow::edit(const EditState& after) {
    if (!history_->record(currentState(after.label.has_value()), after))
        updateCode();
}

void EditorWindow::showState(const EditState& state) {
    lightExactly(segments_, state.lit, litColor_);
    if (state.label) {
        // One new code line at the end, not one for each change on the way.
        const QSignalBlocker oneCodeLine(nameBox_);
        nameBox_->setText(toQString(state.label->name));
        optionFor(state.label->format).setChecked(true);
    }
    updateCode();
}

void EditorWindow::updateCode() {
    const CodeBytes bytes = codeBytes(segments_, litColor_);
    setTextAnnounced(*codeBox_,
                     toQString(codeLine(u16view(nameBox_->text()), bytes, outputFormat())));
}

void EditorWindow::endProgram() {
    close();
    // Only an open collection window is closed: one closed already may still wait for its
    // deletion, and its close handler, which puts its text on the clipboard, runs once. (Qt 6.4
    // sends a closed top-level window no second close event, but that is Qt's own detail.)
    if (collection_ && collection_->isVisible())
        collection_->close();
    if (overview_)
        overview_->close();
}

} // namespace glyphor
