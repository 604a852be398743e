/*
 * Builds the editor window on a LineSurface: the figure's segment lines and border lines, the
 * menu, and the controls placed on the surface, then wires every control and menu action to a
 * handler. Moving the pointer over the surface highlights at most one segment and remembers it in
 * Segment_aktiv, and a press toggles that remembered segment in Farbe_an. Every change to the
 * segments, the character box or the output option ends in Code_berechnen, which rebuilds the code
 * line from Line1, Farbe_an, the character text and the checked option. The copy and gather
 * buttons read that code line, and the gather button keeps one collection window in form2_, which
 * Programm_beenden also closes.
 */
#include "Form1.h"

#include "BorderLines.h"
#include "Clipboard.h"
#include "Controls.h"
#include "Form2.h"
#include "HitZones.h"
#include "Info_Dialog.h"
#include "LineSurface.h"
#include "QtText.h"
#include "WindowSettings.h"
#include "WindowShortcuts.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QToolButton>

namespace glyphor {

namespace {

// Shared by the copy button and the gather button, which both put the code line somewhere else.
const QString copyToolTip = QStringLiteral("kopieren in Zwischenablage");

// The TypeWriter hint lets Qt's font matching fall back to another monospace face where Courier
// New is not installed.
QFont courierNew(double pointSize, bool bold) {
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

} // namespace

Form1::Form1(QWidget* parent)
    // The pointer has not been over the figure yet: no segment.
    : QMainWindow(parent), Segment_aktiv(KeinSegment) {
    setObjectName(QStringLiteral("Form1"));
    surface_ = new LineSurface(this);
    setCentralWidget(surface_);
    createMenu();
    createControls();
    showFigure();
    applyWindowSettings(*this, *surface_,
                        {.caption = QStringLiteral("  Glyphor"),
                         .icon = QIcon(QStringLiteral(":/pictures/gear.png")),
                         .clientSizeTwips = QSize(6330, 3585)});
    // Form_Load must come after the wiring: its click on Option_mit_Code reaches Code_berechnen
    // only through the clicked connection made here, and that is what fills the code line for the
    // first time.
    connectHandlers();
    Form_Load();
}

Form1::~Form1() = default;

Form2* Form1::collectionWindow() const { return form2_; }

void Form1::createMenu() {
    QMenu* men_Datei = menuBar()->addMenu(QStringLiteral("Datei"));
    men_Datei->setObjectName(QStringLiteral("men_Datei"));
    men_datei_Ende = men_Datei->addAction(QStringLiteral("Ende"));
    men_datei_Ende->setObjectName(QStringLiteral("men_datei_Ende"));
    men_datei_Ende->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));

    QMenu* men_bearbeiten = menuBar()->addMenu(QStringLiteral("Bearbeiten"));
    men_bearbeiten->setObjectName(QStringLiteral("men_bearbeiten"));
    men_bearbeiten_kopieren = men_bearbeiten->addAction(QStringLiteral("Kopieren "));
    men_bearbeiten_kopieren->setObjectName(QStringLiteral("men_bearbeiten_kopieren"));
    men_bearbeiten_kopieren->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));

    // This is an action placed directly on the menu bar, not a menu, so choosing it opens the info
    // dialog at once.
    men_info = menuBar()->addAction(QStringLiteral("?"));
    men_info->setObjectName(QStringLiteral("men_info"));
    menuBar()->setAccessibleName(QStringLiteral("Menüleiste"));
}

void Form1::createControls() {
    QWidget& w = *surface_;
    // Created back to front: the group box lies beneath the options it frames.
    Frame1 = makeGroupBox(w, QStringLiteral("Frame1"), {2400, 1440, 2295, 1335});
    Image1 = makeImage(w, QStringLiteral("Image1"), {2280, 120, 3855, 1050},
                       QStringLiteral(":/pictures/banner.png"));
    Command_CLR = makePictureButton(w, QStringLiteral("Command_CLR"), {240, 2880, 550, 550},
                                    QStringLiteral(":/pictures/cross.png"));
    Code = makeTextBox(w, QStringLiteral("Code"), {2400, 3000, 3735, 375}, courierNew(9, true));
    // This placeholder stays until Code_berechnen finds a checked option, which first happens in
    // Form_Load.
    Code->setText(QStringLiteral("Code"));
    Command_copy = makePictureButton(w, QStringLiteral("Command_copy"), {1560, 2880, 550, 550},
                                     QStringLiteral(":/pictures/folder.png"), copyToolTip);
    Option_mit_Code = makeOptionButton(w, QStringLiteral("Option_mit_Code"),
                                       {2640, 1680, 1335, 255}, QStringLiteral("mit Code"));
    Option_dez = makeOptionButton(w, QStringLiteral("Option_dez"), {2640, 2040, 1215, 255},
                                  QStringLiteral("dezimal"));
    Option_hex = makeOptionButton(w, QStringLiteral("Option_hex"), {2640, 2400, 1215, 255},
                                  QStringLiteral("hex"));
    Zeichen = makeTextBox(w, QStringLiteral("Zeichen"), {3840, 1657, 495, 300},
                          courierNew(9.75, false));
    Command_Zwischenablage =
        makePictureButton(w, QStringLiteral("Command_Zwischenablage"), {5520, 2280, 550, 550},
                          QStringLiteral(":/pictures/sheet.png"), copyToolTip);
    Command_CLR->setAccessibleName(QStringLiteral("Alle Segmente löschen"));
    Command_Zwischenablage->setAccessibleName(QStringLiteral("Sammeln in Zwischenablage"));
    // Names for assistive technology where neither a caption nor a tooltip gives one.
    w.setAccessibleName(QStringLiteral("16-Segment-Figur"));
    w.setAccessibleDescription(
        QStringLiteral("Zeigen hebt ein Segment hervor, Klicken schaltet es ein oder aus"));
    Frame1->setAccessibleName(QStringLiteral("Ausgabeformat"));
    Image1->setAccessibleName(QStringLiteral("Glyphor, 16-Segment-Zeichengenerator"));

    // Tab runs from the clear button through the code line, copy, the three options and the
    // character box to the gather button, and focus starts on the clear button.
    QWidget::setTabOrder(Command_CLR, Code);
    QWidget::setTabOrder(Code, Command_copy);
    QWidget::setTabOrder(Command_copy, Option_mit_Code);
    QWidget::setTabOrder(Option_mit_Code, Option_dez);
    QWidget::setTabOrder(Option_dez, Option_hex);
    QWidget::setTabOrder(Option_hex, Zeichen);
    QWidget::setTabOrder(Zeichen, Command_Zwischenablage);
    Command_CLR->setFocus();

    // The two text boxes are the controls whose own cut and copy keys are the same as the menu's
    // Ctrl+X and Ctrl+C.
    auto* shortcutsFirst = new WindowShortcutsFirst(*this);
    shortcutsFirst->watch(*Zeichen);
    shortcutsFirst->watch(*Code);
}

void Form1::showFigure() {
    // Segments go in before the border lines, so the borders take the numbers after the last
    // segment and the observer below can address a segment by its own index.
    for (int i = 0; i < SegmentCount; ++i)
        surface_->addLine(Line1[i]); // line number i is segment i
    for (const LineRecord& border : borderLines)
        surface_->addLine(border);
    // From here on, each change to a segment pushes only that line to the surface, so the handlers
    // change Line1 and never draw on the surface themselves.
    Line1.setObserver([this](int i) { surface_->setLine(i, Line1[i]); });
}

void Form1::connectHandlers() {
    // The surface reports positions as points in twips, and the handlers take them as separate x
    // and y.
    connect(surface_, &LineSurface::pointerMoved, this,
            [this](Qt::MouseButtons button, Qt::KeyboardModifiers shift, QPointF twips) {
                Form_MouseMove(button, shift, twips.x(), twips.y());
            });
    connect(surface_, &LineSurface::pointerPressed, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, QPointF twips) {
                Form_MouseDown(button, shift, twips.x(), twips.y());
            });
    connect(Command_CLR, &QToolButton::clicked, this, &Form1::Command_CLR_Click);
    connect(Command_copy, &QToolButton::clicked, this, &Form1::Command_copy_Click);
    connect(Command_Zwischenablage, &QToolButton::clicked, this,
            &Form1::Command_Zwischenablage_Click);
    connect(Zeichen, &QLineEdit::textChanged, this, &Form1::Zeichen_Change);
    connect(Option_mit_Code, &QRadioButton::clicked, this, &Form1::Option_mit_Code_Click);
    connect(Option_dez, &QRadioButton::clicked, this, &Form1::Option_dez_Click);
    connect(Option_hex, &QRadioButton::clicked, this, &Form1::Option_hex_Click);
    connect(men_datei_Ende, &QAction::triggered, this, &Form1::men_datei_Ende_Click);
    connect(men_bearbeiten_kopieren, &QAction::triggered, this,
            &Form1::men_bearbeiten_kopieren_Click);
    connect(men_info, &QAction::triggered, this, &Form1::men_info_Click);
}

void Form1::Form_Load() {
    // These are the highlight mode and the colour a press switches segments on in; in this file
    // they are set only here.
    Markierung = MergePen;
    Farbe_an = Blau;
    Option_mit_Code->click(); // selecting the option runs its click handling
}

void Form1::Form_MouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, double x, double y) {
    // The screen hears only the net change: the segment left and the segment entered.
    SegmentArray::ChangeBatch batch(Line1);
    // Every move resets the highlight before marking at most one segment, so Segment_aktiv falls
    // back to KeinSegment whenever the pointer is over no segment.
    Line1.resetHighlight();
    const int segment = segmentAt(x, y);
    Segment_aktiv = KeinSegment;
    if (segment != KeinSegment) {
        Line1.highlight(segment, Markierung);
        Segment_aktiv = segment;
    }
}

// The press acts on the segment found by the last movement, not on where it lands.
void Form1::Form_MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, double, double) {
    // Only a value below KeinSegment is toggled, but the code line is rebuilt either way: a press
    // after the pointer has left the figure finds KeinSegment and changes nothing except a
    // recomputed, identical code.
    if (Segment_aktiv < KeinSegment)
        Line1.toggle(Segment_aktiv, Farbe_an);
    Code_berechnen();
}

void Form1::Command_CLR_Click() {
    // Rebuilding after the clear shows the code of a figure with no segments on.
    Line1.clear();
    Code_berechnen();
}

void Form1::Command_copy_Click() { setClipboardText(Code->text()); }

void Form1::Command_Zwischenablage_Click() {
    // form2_ is a QPointer, so a collection window that has closed and deleted itself reads as
    // null here; a new window is made in that case, and also when the old one is hidden.
    if (!form2_ || !form2_->isVisible()) {
        form2_ = new Form2; // a top-level window without owner; it deletes itself when closed
        form2_->show();
    }
    // Each click appends the current code line, even when it repeats the one before.
    form2_->append(Code->text());
}

void Form1::Zeichen_Change() { Code_berechnen(); }

void Form1::Option_mit_Code_Click() { Code_berechnen(); }

void Form1::Option_dez_Click() { Code_berechnen(); }

void Form1::Option_hex_Click() { Code_berechnen(); }

void Form1::men_datei_Ende_Click() { Programm_beenden(); }

// The menu item and the copy button share one path to the clipboard.
void Form1::men_bearbeiten_kopieren_Click() { Command_copy_Click(); }

void Form1::men_info_Click() {
    // open() shows the dialog window-modal and returns at once, so this handler does not wait for
    // the dialog to close.
    auto* dialog = new Info_Dialog(this); // owned by Form1 until it closes and deletes itself
    dialog->open();
}

std::optional<Ausgabeformat> Form1::ausgabeformat() const {
    // The options are tested in this order, and with none checked, as before Form_Load, the result
    // is empty.
    if (Option_mit_Code->isChecked())
        return Ausgabeformat::MitCode;
    if (Option_dez->isChecked())
        return Ausgabeformat::Dezimal;
    if (Option_hex->isChecked())
        return Ausgabeformat::Hex;
    return std::nullopt;
}

void Form1::Code_berechnen() {
    const std::optional<Ausgabeformat> format = ausgabeformat();
    if (!format)
        return; // before loading no option is selected, and the designed text stays
    // The bytes come from the segments' state and the on-colour; codeLine then combines them with
    // the character box's text, taken as UTF-16, in the chosen format.
    const CodeBytes bytes = codeBytes(Line1, Farbe_an);
    Code->setText(toQString(codeLine(u16view(Zeichen->text()), bytes, *format)));
}

void Form1::Programm_beenden() {
    // The collection window has no owner, so closing this window does not close it; it is closed
    // here if it still exists.
    close();
    if (form2_)
        form2_->close();
}

} // namespace glyphor
