#pragma once

#include "model/CodeLine.h"

#include <QWidget>

class QPlainTextEdit;
class QTextDocument;

namespace glyphor {

// The collection window: gathers code lines, one per append, and hands its whole text to the
// clipboard when it closes. It lives from the append or the menu entry that opens it until it
// closes; the gathered text dies with it.
class CollectionWindow : public QWidget {
    Q_OBJECT

public:
    explicit CollectionWindow(QWidget* parent = nullptr);

    // Adds a line break and the line at the end, after whatever the user has typed, and
    // scrolls the text box so that the new line is in view. The line is marked as written in
    // the form (see toolkit/WrittenLines.h), and reads so whatever is chosen later.
    void append(const QString& line, OutputFormat form);

    // The gathered text with CR LF between its lines and none at the end.
    QString text() const;

    // The text as its text box holds it, one block per line: others follow its changes, the
    // appends and the user's own edits alike, through its contentsChange signal.
    QTextDocument* document() const;

protected:
    // Every close, by the close box or at the program's end, puts the text on the clipboard,
    // unless it is as it was when the window opened, and is never cancelled.
    void closeEvent(QCloseEvent* event) override;

private:
    void showLastLine();

    QPlainTextEdit* textBox_ = nullptr;
};

} // namespace glyphor
