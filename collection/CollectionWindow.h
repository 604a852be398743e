#pragma once

#include <QWidget>

class QTextDocument;

namespace glyphor {

class CollectionTextBox;
class SetModel;

// The collection window: it shows the set's text while it is open and takes the user's typing.
// Who opened it closes the text when the window closes (and hands the text to the clipboard);
// the window closes when the text does.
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

signals:
    // The user closed the window, or the program did: never cancelled.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void keepUserCursor();
    void showAppendedLines();
    void letGoOfText();

    const SetModel& set_;
    CollectionTextBox* textBox_ = nullptr;
    // The user's caret and selection while the set appends.
    int userAnchor_ = 0;
    int userPosition_ = 0;
};

} // namespace glyphor
