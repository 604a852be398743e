#pragma once

#include <QWidget>

class QPlainTextEdit;

namespace glyphor {

// The collection window: gathers code lines, one per append, and hands its whole text to the
// clipboard when it closes. It lives from the append that opens it until it closes; the
// gathered text dies with it.
class Form2 : public QWidget {
public:
    explicit Form2(QWidget* parent = nullptr);

    // Adds a line break and the line at the end, after whatever the user has typed.
    void append(const QString& line);

    // The gathered text with CR LF between its lines and none at the end.
    QString text() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Unload();

    QPlainTextEdit* Zwischenablage = nullptr;
};

} // namespace glyphor
