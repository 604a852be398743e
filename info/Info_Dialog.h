#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace glyphor {

// The notice on the terms of use, built anew on every opening.
QString infoText();

// The modal notice window behind the menu entry "?". Created on each opening, it deletes
// itself when it closes.
class Info_Dialog : public QDialog {
public:
    explicit Info_Dialog(QWidget* owner);

private:
    void Form_Load();
    void OKButton_Click();

    QLabel* Label3 = nullptr;
    QPushButton* OKButton = nullptr;
};

} // namespace glyphor
