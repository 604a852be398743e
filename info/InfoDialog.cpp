#include "info/InfoDialog.h"

#include "generated/GlyphorVersion.h"
#include "platform/TaskbarExclusion.h"
#include "resources/Pictures.h"
#include "toolkit/MultiLineText.h"
#include "toolkit/Twips.h"
#include "toolkit/WindowSettings.h"

#include <QLabel>
#include <QPushButton>

namespace glyphor {

QString noticeText() {
    const QString crLf = QStringLiteral("\r\n");
    return QString() + crLf + QStringLiteral(" ") + crLf + crLf + QString() + crLf + crLf +
           QString() + crLf + crLf +
           // The window is there to show the terms of use: the closing line names them.
           QStringLiteral("Glyphor %1 – freie Software unter der MIT-Lizenz.")
               .arg(QLatin1String(GLYPHOR_VERSION));
}

InfoDialog::InfoDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("Info_Dialog"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The window it is opened from takes no input until the notice is closed.
    setWindowModality(Qt::WindowModal);

    // The designed caption "Text" gives way to the notice as the window loads.
    noticeLabel_ = new QLabel(QStringLiteral("Text"), this);
    noticeLabel_->setObjectName(QStringLiteral("Label3"));
    noticeLabel_->setGeometry(toPixelRect({120, 120, 4215, 3015}));
    noticeLabel_->setWordWrap(true);
    noticeLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    noticeLabel_->setTextFormat(Qt::PlainText);

    // Created after the label, so it is drawn above the label's lower right corner.
    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setObjectName(QStringLiteral("OKButton"));
    okButton_->setGeometry(toPixelRect({3120, 2640, 1215, 375}));
    okButton_->setDefault(true);
    okButton_->setFocus();
    connect(okButton_, &QPushButton::clicked, this, &InfoDialog::close);

    applyWindowSettings(*this, *this,
                        {.caption = QStringLiteral("Info zum Glyphor"),
                         .icon = pictures::gear(),
                         .clientSize = {4470, 3195},
                         .clientPosition = TwipsPoint{2760, 3750},
                         .dialog = true});
    keepOutOfTaskbar(*this);
    noticeLabel_->setText(labelLines(noticeText()));
}

} // namespace glyphor

#include "moc_InfoDialog.cpp"
