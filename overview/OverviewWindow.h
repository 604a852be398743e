#pragma once

#include "model/CodeLine.h"
#include "model/CodeLineReader.h"

#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QScrollArea;

namespace glyphor {

class ClipboardShown;
class GlyphGrid;
class LineLink;
class PreviewRow;
class SetModel;
class Workbench;

// The overview of the set: every code line of its text as a small glyph with its name, in the
// text's order, how many lines were no code lines, and the form in which lines without a form of
// their own are read. It shows the collection's text while the collection is open, otherwise the
// clipboard's, and follows it as it changes. A click on a glyph, or Enter on the focused one,
// chooses that character. Beneath the glyphs, "Vorschau" draws what the user types in the set's
// own segments, and the characters the set lacks as shapes proposed from the font.
class OverviewWindow : public QWidget {
    Q_OBJECT

public:
    // The workbench must outlive the window.
    explicit OverviewWindow(Workbench& workbench, QWidget* parent = nullptr);
    ~OverviewWindow() override;

    bool followsClipboard() const;

    GlyphGrid& grid() const { return *grid_; }
    PreviewRow& preview() const { return *preview_; }

signals:
    // A glyph was chosen: its character and, while the collection is open, the line of its text
    // the glyph was read from; otherwise -1.
    void characterChosen(const glyphor::Character& character, int line);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showChange(int firstGlyph, bool repeatsChanged);
    void showReadingForm();
    void showOtherForms();
    void showOpenLine();
    void followFocus(int glyph);
    QString skippedLinesToolTip() const;
    QSize firstSize() const;
    void fitGrid();
    void scrollToCell(const QRect& cell);

    const Workbench& workbench_;
    SetModel& set_;
    ClipboardShown* clipboard_ = nullptr;
    // The line of the focused glyph, so that the focus stays on it as lines come and go above.
    std::shared_ptr<LineLink> focusLink_;
    QLabel* skippedLabel_ = nullptr;
    QLabel* readingFormLabel_ = nullptr;
    QLabel* otherFormLabel_ = nullptr;
    QLabel* silentLabel_ = nullptr;
    QScrollArea* scrollArea_ = nullptr;
    GlyphGrid* grid_ = nullptr;
    QLineEdit* previewText_ = nullptr;
    PreviewRow* preview_ = nullptr;
    int shownGlyphs_ = 0;
};

} // namespace glyphor
