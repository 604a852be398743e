// A line edit with a copied frame against a plain one, side by side on the same surface: in
// every look the two show the same pixels, the window colour around the rounded corners included,
// at whatever scale QT_SCALE_FACTOR gives.

#include "editor/CachedFrameLineEdit.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <memory>

using namespace glyphor;

namespace {

// Sizes in pixels as the editor's code box and name box have them: at scale 1.5 neither comes to
// whole device pixels.
const QRect plainPlace(10, 10, 249, 25);
const QRect cachedPlace(10, 50, 249, 25);
const QRect namePlace(300, 10, 33, 20); // the editor's name box
const QRect cachedNamePlace(300, 50, 33, 20);

} // namespace

class TestCachedFrameLineEdit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void samePixelsAsAPlainLineEdit_data();
    void samePixelsAsAPlainLineEdit();
    void coversItsWholeRectangle();

private:
    // The surface's pixels where each box stands.
    QImage pixelsAt(const QRect& place) const;

    std::unique_ptr<QWidget> surface_;
    QLineEdit* plain_ = nullptr;
    CachedFrameLineEdit* cached_ = nullptr;
};

void TestCachedFrameLineEdit::initTestCase() {
    // A steady cursor, so that two renderings moments apart can be compared.
    QApplication::setCursorFlashTime(0);
}

void TestCachedFrameLineEdit::init() {
    surface_ = std::make_unique<QWidget>();
    surface_->setAutoFillBackground(true);
    surface_->resize(400, 100);
    plain_ = new QLineEdit(surface_.get());
    cached_ = new CachedFrameLineEdit(surface_.get());
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(9);
    font.setBold(true);
    for (QLineEdit* box : {plain_, static_cast<QLineEdit*>(cached_)})
        box->setFont(font);
    plain_->setGeometry(plainPlace);
    cached_->setGeometry(cachedPlace);
    surface_->show();
    surface_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(surface_.get()));
}

void TestCachedFrameLineEdit::cleanup() {
    surface_.reset();
}

QImage TestCachedFrameLineEdit::pixelsAt(const QRect& place) const {
    return surface_->grab(place).toImage().convertToFormat(QImage::Format_RGB32);
}

void TestCachedFrameLineEdit::samePixelsAsAPlainLineEdit_data() {
    using Setup = std::function<void(QLineEdit&)>;
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<bool>("focused");

    const QString code = QStringLiteral("Case \"A\": i2cOut 119 : i2cOut 136");
    QTest::newRow("code line") << Setup([=](QLineEdit& box) { box.setText(code); }) << false;
    QTest::newRow("empty") << Setup([](QLineEdit&) {}) << false;
    QTest::newRow("focused, cursor at the end")
        << Setup([=](QLineEdit& box) { box.setText(code); }) << true;
    QTest::newRow("focused, part selected") << Setup([=](QLineEdit& box) {
        box.setText(code);
        box.setSelection(5, 9);
    }) << true;
    QTest::newRow("longer than the box, scrolled")
        << Setup([=](QLineEdit& box) { box.setText(code + code + code); }) << true;
    QTest::newRow("disabled") << Setup([=](QLineEdit& box) {
        box.setText(code);
        box.setEnabled(false);
    }) << false;
    QTest::newRow("read-only") << Setup([=](QLineEdit& box) {
        box.setText(code);
        box.setReadOnly(true);
    }) << true;
}

// Each look is rendered twice, once after the other, so that the second rendering comes from
// the copy the first one made.
void TestCachedFrameLineEdit::samePixelsAsAPlainLineEdit() {
    using Setup = std::function<void(QLineEdit&)>;
    QFETCH(Setup, setup);
    QFETCH(bool, focused);

    for (QLineEdit* box : {plain_, static_cast<QLineEdit*>(cached_)})
        setup(*box);
    const auto look = [&](QLineEdit& box, const QRect& place) {
        if (focused) {
            box.setFocus(Qt::OtherFocusReason);
            if (!box.hasFocus())
                qWarning("the box did not take the focus");
        } else {
            box.clearFocus(); // the first box takes it when the window becomes active
        }
        return pixelsAt(place);
    };
    const QImage expected = look(*plain_, plainPlace);
    QCOMPARE(look(*cached_, cachedPlace), expected);
    QCOMPARE(look(*cached_, cachedPlace), expected);
    // Back without the focus: the copy of the unfocused look must not be the focused one.
    plain_->clearFocus();
    cached_->clearFocus();
    QCOMPARE(pixelsAt(cachedPlace), pixelsAt(plainPlace));
}

// Opaque, the box has to paint the window colour around its rounded corners itself; the small
// name box of the editor too.
void TestCachedFrameLineEdit::coversItsWholeRectangle() {
    QVERIFY(cached_->testAttribute(Qt::WA_OpaquePaintEvent));
    plain_->setGeometry(namePlace);
    cached_->setGeometry(cachedNamePlace);
    for (QLineEdit* box : {plain_, static_cast<QLineEdit*>(cached_)}) {
        box->setText(QStringLiteral("A"));
        box->clearFocus();
    }
    // Another window colour than the default shows whether the corners are the surface's.
    QPalette palette = surface_->palette();
    palette.setColor(QPalette::Window, QColor(0x30, 0x60, 0x90));
    surface_->setPalette(palette);
    QCOMPARE(pixelsAt(cachedNamePlace), pixelsAt(namePlace));
    const QImage corner = pixelsAt(cachedNamePlace);
    QCOMPARE(corner.pixel(0, 0) & 0xFFFFFFu, QColor(0x30, 0x60, 0x90).rgb() & 0xFFFFFFu);
}

QTEST_MAIN(TestCachedFrameLineEdit)
#include "tst_cached_frame_line_edit.moc"
