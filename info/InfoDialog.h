#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace glyphor {

// The notice on the terms of use, built anew on every opening.
QString noticeText();

// The modal notice window behind the menu entry "?". Created on each opening, it deletes
// itself when it closes.
class InfoDialog : public QDialog {
    Q_OBJECT

public:
    explicit InfoDialog(QWidget* owner);

private:
    QLabel* noticeLabel_ = nullptr;
    QPushButton* okButton_ = nullptr;
};

} // namespace glyphor
