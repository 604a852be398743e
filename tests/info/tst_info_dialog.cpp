// The info window behind the menu entry "?": its design and text, how it closes, and that
// the editor window takes no input while it is open.

#include "editor/EditorWindow.h"
#include "generated/GlyphorVersion.h"
#include "info/InfoDialog.h"
#include "tests/main/TestMain.h"
#include "tests/support/EditorTest.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QWindow>

using namespace glyphor::test;

namespace {

// The notice up to its closing line: an empty line, a line with one blank and, after it,
// three paragraphs each behind an empty line; the closing line is left to its author.
const QString noticeStart = QStringLiteral("\r\n \r\n\r\n\r\n\r\n\r\n\r\n");
const QString labelStart = QStringLiteral("\n \n\n\n\n\n\n");

int openInfoWindows() {
    return visibleTopLevels(QStringLiteral("Info_Dialog"));
}

} // namespace

class TestInfoDialog : public EditorTest {
    Q_OBJECT

private slots:
    void noticeText();
    void windowDesign();
    void sameTextOnEveryOpening();
    void closesAndIsDestroyed_data();
    void closesAndIsDestroyed();
    void editorTakesNoInputWhileOpen();

private:
    // Opens the window through the menu entry "?" of EditorWindow.
    QDialog& openInfo() const;
    // Where a point of the editor's surface lies in the editor's window.
    QPoint onSurface(QPoint surfacePixels) const;
    QPoint onInfoMenu() const;
};

QDialog& TestInfoDialog::openInfo() const {
    driver().trigger(QStringLiteral("men_info"));
    auto* dialog = qobject_cast<QDialog*>(visibleTopLevel(QStringLiteral("Info_Dialog")));
    if (!dialog)
        qFatal("the menu entry \"?\" opened no Info_Dialog");
    if (!QTest::qWaitForWindowExposed(dialog))
        qFatal("Info_Dialog was not exposed");
    return *dialog;
}

QPoint TestInfoDialog::onSurface(QPoint surfacePixels) const {
    const glyphor::EditorWindow& form1 = driver().editor();
    return form1.centralWidget()->mapTo(&form1, surfacePixels);
}

QPoint TestInfoDialog::onInfoMenu() const {
    const glyphor::EditorWindow& form1 = driver().editor();
    const QMenuBar* bar = form1.menuBar();
    auto& entry = requireChild<QAction>(form1, QStringLiteral("men_info"));
    return bar->mapTo(&form1, bar->actionGeometry(&entry).center());
}

void TestInfoDialog::noticeText() {
    const QString notice = glyphor::noticeText();
    QVERIFY2(notice.startsWith(noticeStart), qPrintable(notice));
    const QString closingLine = notice.mid(noticeStart.size());
    QVERIFY(!closingLine.trimmed().isEmpty());
    QVERIFY(!closingLine.contains(u'\r'));
    QVERIFY(!closingLine.contains(u'\n'));
    // The window shows the terms of use: the closing line names the program, the version
    // the project is built as and the licence, each as a word of its own ("1.0.0" is not
    // "1.0.0.1", "MIT" not "MITTE"; a full stop may end the sentence).
    for (const QString& word :
         {QStringLiteral("Glyphor"), QStringLiteral(GLYPHOR_VERSION), QStringLiteral("MIT")}) {
        const QRegularExpression asWord(
            QStringLiteral("(?<![\\w.])%1(?!\\w|\\.\\w)").arg(QRegularExpression::escape(word)));
        QVERIFY2(closingLine.contains(asWord), qPrintable(word + " in: " + closingLine));
    }

    // In the label each CR LF starts a new line.
    const QDialog& dialog = openInfo();
    QCOMPARE(requireChild<QLabel>(dialog, QStringLiteral("Label3")).text(),
             labelStart + closingLine);
}

void TestInfoDialog::windowDesign() {
    QDialog& dialog = openInfo();

    QCOMPARE(dialog.windowTitle(), "Info zum Glyphor");
    QCOMPARE(dialog.parentWidget(), &driver().editor());
    QVERIFY(dialog.isModal());
    QVERIFY(!dialog.windowIcon().isNull());
    // 4470 x 3195 twips, fixed, with the top-left corner at 2760, 3750 twips.
    QCOMPARE(dialog.size(), QSize(298, 213));
    QCOMPARE(dialog.minimumSize(), QSize(298, 213));
    QCOMPARE(dialog.maximumSize(), QSize(298, 213));
    QCOMPARE(dialog.geometry().topLeft(), QPoint(184, 250));
    const Qt::WindowFlags flags = dialog.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));

    const auto& label = requireChild<QLabel>(dialog, QStringLiteral("Label3"));
    QCOMPARE(label.geometry(), QRect(8, 8, 281, 201));
    QVERIFY(label.wordWrap());

    auto& ok = requireChild<QPushButton>(dialog, QStringLiteral("OKButton"));
    QCOMPARE(ok.text(), "OK");
    QCOMPARE(ok.geometry(), QRect(208, 176, 81, 25));
    // The button covers part of the label and is drawn above it: later among the siblings.
    QVERIFY(ok.geometry().intersects(label.geometry()));
    QVERIFY(dialog.children().indexOf(&ok) > dialog.children().indexOf(&label));

    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(QApplication::focusWidget(), &ok);
}

void TestInfoDialog::sameTextOnEveryOpening() {
    QPointer<QDialog> first = &openInfo();
    const QString firstText = requireChild<QLabel>(*first, QStringLiteral("Label3")).text();
    QTest::mouseClick(&requireChild<QPushButton>(*first, QStringLiteral("OKButton")),
                      Qt::LeftButton);
    processDeferredDeletes();
    QVERIFY(first.isNull());

    const QDialog& second = openInfo();
    QCOMPARE(requireChild<QLabel>(second, QStringLiteral("Label3")).text(), firstText);
    QVERIFY(firstText.endsWith(glyphor::noticeText().mid(noticeStart.size())));
}

void TestInfoDialog::closesAndIsDestroyed_data() {
    QTest::addColumn<QString>("how");

    QTest::newRow("click on OK") << "click";
    QTest::newRow("Enter on the focused OK") << "enter";
    QTest::newRow("close box") << "close";
}

void TestInfoDialog::closesAndIsDestroyed() {
    QFETCH(QString, how);

    QPointer<QDialog> dialog = &openInfo();
    auto& ok = requireChild<QPushButton>(*dialog, QStringLiteral("OKButton"));
    if (how == "click") {
        QTest::mouseClick(&ok, Qt::LeftButton);
    } else if (how == "enter") {
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
    } else {
        dialog->close();
    }

    // A key goes through the event loop, which may already have run the deletion.
    QVERIFY(!dialog || !dialog->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    processDeferredDeletes();
    QVERIFY(dialog.isNull());
    QVERIFY(driver().editor().isVisible());
}

void TestInfoDialog::editorTakesNoInputWhileOpen() {
    glyphor::EditorWindow& form1 = driver().editor();
    QWindow* editor = form1.windowHandle();
    const QPoint onSegment5 = onSurface(toPixels(segmentMiddles[5]));
    const glyphor::Character untouched = form1.document().character();
    const int aktiv = form1.activeSegment();
    const QString code = driver().codeBox().text();

    QDialog& dialog = openInfo();
    QCOMPARE(QApplication::activeModalWidget(), &dialog);

    // Input reaches the editor's window the way the window system delivers it.
    QTest::mouseMove(editor, onSegment5);
    QTest::mouseClick(editor, Qt::LeftButton, {}, onSegment5);
    QVERIFY(form1.document().character() == untouched);
    QCOMPARE(form1.activeSegment(), aktiv);
    QCOMPARE(driver().codeBox().text(), code);
    QTest::mouseClick(editor, Qt::LeftButton, {}, onInfoMenu());
    QCOMPARE(openInfoWindows(), 1);

    // Once the window is closed, the same input reaches the editor.
    QTest::mouseClick(&requireChild<QPushButton>(dialog, QStringLiteral("OKButton")),
                      Qt::LeftButton);
    processDeferredDeletes();
    QTest::mouseMove(editor, onSegment5);
    QCOMPARE(form1.activeSegment(), 5);
    QCOMPARE(form1.document().highlightedSegment(), 5);
    QTest::mouseClick(editor, Qt::LeftButton, {}, onSegment5);
    QVERIFY(form1.document().isLit(5));
    QCOMPARE(driver().codeBox().text(), "Case \"\": i2cOut 32 : i2cOut 0");
    QTest::mouseClick(editor, Qt::LeftButton, {}, onInfoMenu());
    QCOMPARE(openInfoWindows(), 1);
}

GLYPHOR_TEST_MAIN(TestInfoDialog)
#include "tst_info_dialog.moc"
