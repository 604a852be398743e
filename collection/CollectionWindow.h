#pragma once

#include <QWidget>

class QTextDocument;

namespace glyphor {

class CollectionTextBox;
class SetModel;

// The collection window: it shows the set's text while it is open and hands its whole text to
// the clipboard when it closes. The text lives from the window's opening until it closes; the
// gathered lines die with it.
class CollectionWindow : public QWidget {
    Q_OBJECT

public:
    // Shows the set's text, opening a new, empty one when none is open; the set must outlive the
    // window. Lines the set appends keep the user's caret where it was and scroll into view.
    explicit CollectionWindow(SetModel& set, QWidget* parent = nullptr);

    // The gathered text with CR LF between its lines and none at the end.
    QString text() const;

    // The set's text that the window shows, while it is open.
    QTextDocument* document() const;

protected:
    // Every close, by the close box or at the program's end, puts the text on the clipboard,
    // unless it is as it was when the window opened, and is never cancelled. The text goes
    // with the close.
    void closeEvent(QCloseEvent* event) override;

private:
    void keepUserCursor();
    void showAppendedLines();
    void letGoOfText();

    SetModel& set_;
    CollectionTextBox* textBox_ = nullptr;
    // The user's caret and selection while the set appends.
    int userAnchor_ = 0;
    int userPosition_ = 0;
};

} // namespace glyphor
