#pragma once

#include <QPlainTextEdit>

namespace glyphor {

// The collection's text box: it shows the set's text and edits it as a plain text box does,
// with its own keys and undo. A line break typed with Enter, and text pasted or dropped, go in
// so that each line keeps the form Glyphor wrote it in (set/LineForms.h). Its context menu adds
// the entries for the whole set that its window offers.
class CollectionTextBox : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit CollectionTextBox(QWidget* parent = nullptr);

    // Puts the text in at the caret, over the selection, as the box's own paste does.
    void insertKeepingForms(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
};

} // namespace glyphor
