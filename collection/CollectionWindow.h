#pragma once

#include "model/CodeLine.h"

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
    // Opens a new, empty text of the set, which must outlive the window.
    explicit CollectionWindow(SetModel& set, QWidget* parent = nullptr);

    // Adds a line break and the line at the end, after whatever the user has typed, as written
    // in the form, and scrolls the text box so that the new line is in view.
    void append(const QString& line, OutputFormat form);
    // The same for several lines, as one edit of the text.
    void append(const QStringList& lines, OutputFormat form);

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
    void showLastLine();
    void letGoOfText();

    SetModel& set_;
    CollectionTextBox* textBox_ = nullptr;
};

} // namespace glyphor
