#include "editor/EditorWindow.h"

#include "toolkit/SetTextAnnounced.h"
#include "model/BorderLines.h"
#include "toolkit/Clipboard.h"
#include "collection/CollectionWindow.h"
#include "toolkit/Controls.h"
#include "model/HitZones.h"
#include "info/InfoDialog.h"
#include "toolkit/LineSurface.h"
#include "resources/Pictures.h"
#include "toolkit/QtText.h"
#include "figure/SegmentFigure.h"
#include "toolkit/Twips.h"
#include "toolkit/WindowSettings.h"
#include "toolkit/WindowShortcutsFirst.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QToolButton>

namespace glyphor {

namespace {

const QString copyToolTip = QStringLiteral("kopieren in Zwischenablage");

QFont courierNew(double pointSize, bool bold) {
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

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

EditorWindow::~EditorWindow() = default;

CollectionWindow* EditorWindow::collectionWindow() const { return collection_; }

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

    infoAction_ = menuBar()->addAction(QStringLiteral("?"));
    infoAction_->setObjectName(QStringLiteral("men_info"));
    menuBar()->setAccessibleName(QStringLiteral("Menüleiste"));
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
    nameBox_ = makeTextBox(w, QStringLiteral("Zeichen"), {3840, 1657, 495, 300},
                           courierNew(9.75, false));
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

    auto* shortcutsFirst = new WindowShortcutsFirst(*this);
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
        segments_.toggle(active, litColor_);
    updateCode();
}

// Assistive technology switches a segment as the pointer does: onto it, then a press.
void EditorWindow::toggleSegment(int segment) {
    highlightSegment(segment);
    toggleActiveSegment();
}

void EditorWindow::clearFigure() {
    segments_.clear();
    updateCode();
}

void EditorWindow::copyCode() { setClipboardText(codeBox_->text()); }

void EditorWindow::collectCode() {
    if (!collection_ || !collection_->isVisible()) {
        collection_ = new CollectionWindow; // top-level, no owner; it deletes itself when closed
        collection_->show();
    }
    collection_->append(codeBox_->text());
}

void EditorWindow::showInfo() {
    auto* dialog = new InfoDialog(this); // owned by this window until it closes and deletes itself
    dialog->open();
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
}

} // namespace glyphor
