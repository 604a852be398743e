/*
 * Builds the notice window: the constructor lays out a word-wrapped label and an OK button,
 * applies the caption, icon, size and position through applyWindowSettings, and then fills the
 * label from infoText. Clicking OK closes the dialog, and because WA_DeleteOnClose is set, closing
 * it also deletes it.
 */
#include "Info_Dialog.h"

#include "MultiLineText.h"
#include "Twips.h"
#include "WindowSettings.h"

#include <QLabel>
#include <QPushButton>

namespace glyphor {

// The text is built fresh on each call from pieces joined by CR LF pairs, and it ends in the one
// sentence.
QString infoText() {
    const QString crLf = QStringLiteral("\r\n");
    return QString() + crLf + QStringLiteral(" ") + crLf + crLf + QString() + crLf + crLf +
           QString() + crLf + crLf +
           QStringLiteral("Glyphor ist ein Werkzeug der Glyphor-Entwickler.");
}

Info_Dialog::Info_Dialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("Info_Dialog"));
    // Closing frees the dialog, so an opener must not keep the pointer after the window has
    // closed.
    setAttribute(Qt::WA_DeleteOnClose);
    // The window it is opened from takes no input until the notice is closed.
    setWindowModality(Qt::WindowModal);

    // "Text" is only a placeholder: Form_Load replaces it as the last step of the constructor.
    Label3 = new QLabel(QStringLiteral("Text"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(twipsRect(120, 120, 4215, 3015));
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Plain text, so the notice is never parsed as rich text.
    Label3->setTextFormat(Qt::PlainText);

    // Created after the label, so it is drawn above the label's lower right corner.
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    // The button ends at 3120+1215 = 4335 and 2640+375 = 3015, inside the label's area, which
    // reaches to 4335 and 3135. So it shares the label's right edge.
    OKButton->setGeometry(twipsRect(3120, 2640, 1215, 375));
    // Enter presses OK, and so closes the dialog.
    OKButton->setDefault(true);
    OKButton->setFocus();
    connect(OKButton, &QPushButton::clicked, this, &Info_Dialog::OKButton_Click);

    // The client size 4470 by 3195 leaves 135 to the right of the label's edge at 4335 and 60
    // below its edge at 3135.
    applyWindowSettings(*this, *this,
                        {.caption = QStringLiteral("Info zum Glyphor"),
                         .icon = QIcon(QStringLiteral(":/pictures/gear.png")),
                         .clientSizeTwips = QSize(4470, 3195),
                         .showInTaskbar = false,
                         .clientPositionTwips = QPoint(2760, 3750),
                         .dialog = true});
    Form_Load();
}

void Info_Dialog::Form_Load() {
    Label3->setText(labelLines(infoText()));
}

// With WA_DeleteOnClose, this close also destroys the dialog.
void Info_Dialog::OKButton_Click() {
    close();
}

} // namespace glyphor
