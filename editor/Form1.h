#pragma once

#include "CodeLine.h"
#include "SegmentArray.h"

#include <QMainWindow>
#include <QPointer>

#include <optional>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace glyphor {

class Form2;
class LineSurface;

// The editor window: the segment figure, the character name, the three output formats, the code
// line and the buttons that copy, gather and clear it. Its handlers are named after control and
// event; most end in one of the two shared procedures, Code_berechnen and Programm_beenden.
class Form1 : public QMainWindow {
public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    const SegmentArray& segments() const { return Line1; }
    int segmentAktiv() const { return Segment_aktiv; }
    Colour farbeAn() const { return Farbe_an; }
    int markierung() const { return Markierung; }
    Form2* collectionWindow() const;

private:
    void createControls();
    void createMenu();
    void showFigure();
    void connectHandlers();

    void Form_Load();
    void Form_MouseMove(Qt::MouseButtons button, Qt::KeyboardModifiers shift, double x, double y);
    void Form_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y);
    void Command_CLR_Click();
    void Command_copy_Click();
    void Command_Zwischenablage_Click();
    void Zeichen_Change();
    void Option_mit_Code_Click();
    void Option_dez_Click();
    void Option_hex_Click();
    void men_datei_Ende_Click();
    void men_bearbeiten_kopieren_Click();
    void men_info_Click();

    void Code_berechnen();
    void Programm_beenden();

    std::optional<Ausgabeformat> ausgabeformat() const;

    SegmentArray Line1;
    int Segment_aktiv;
    int Markierung = 0;
    Colour Farbe_an = 0;

    LineSurface* surface_ = nullptr;
    QToolButton* Command_Zwischenablage = nullptr;
    QLineEdit* Zeichen = nullptr;
    QRadioButton* Option_hex = nullptr;
    QRadioButton* Option_dez = nullptr;
    QRadioButton* Option_mit_Code = nullptr;
    QGroupBox* Frame1 = nullptr;
    QToolButton* Command_copy = nullptr;
    QLineEdit* Code = nullptr;
    QToolButton* Command_CLR = nullptr;
    QLabel* Image1 = nullptr;
    QAction* men_datei_Ende = nullptr;
    QAction* men_bearbeiten_kopieren = nullptr;
    QAction* men_info = nullptr;

    // The collection window has no owner; it deletes itself when closed.
    QPointer<Form2> form2_;
};

} // namespace glyphor
