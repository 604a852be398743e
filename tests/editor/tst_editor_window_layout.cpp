// The editor window as it first appears: its state after loading, the window, the controls with
// their places, fonts and tooltips, the tab order and the menu bar.

#include "tests/main/TestMain.h"
#include "tests/support/EditorTest.h"

#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QToolButton>

using namespace glyphor;
using namespace glyphor::test;

namespace {

// Each edge of a control must sit on the pixel nearest to its edge in twips, at the design's
// fixed 15 twips to a pixel (stated here, not taken from the code under test).
bool edgeNear(int pixels, int twips) {
    return qAbs(pixels * 15 - twips) * 2 <= 15;
}

// The letter a caption marks as its access key, or nothing.
QString accessKey(const QAction& action) {
    const QKeySequence keys = QKeySequence::mnemonic(action.text());
    return keys.isEmpty() ? QString() : QString(QChar(static_cast<char16_t>(keys[0].key())));
}

} // namespace

Q_DECLARE_METATYPE(TwipsRect)

class TestEditorWindowLayout : public EditorTest {
    Q_OBJECT

private slots:
    void startState();
    void window();
    void controlGeometry_data();
    void controlGeometry();
    void pictureButtons_data();
    void pictureButtons();
    void fonts_data();
    void fonts();
    void tabOrder();
    void menuBar();
    void menus_data();
    void menus();
    void accessKeysAreUniqueInEachMenu();
    void editShortcuts_data();
    void editShortcuts();
};

void TestEditorWindowLayout::startState() {
    const EditorWindow& form = driver().editor();
    // No segment lit, none highlighted.
    for (int i = 0; i < 16; ++i)
        QVERIFY(!form.document().isLit(i));
    QCOMPARE(form.document().segments(), CodeBytes{});
    QCOMPARE(form.activeSegment(), 100);

    QVERIFY(driver().control<QRadioButton>("Option_mit_Code").isChecked());
    QVERIFY(!driver().control<QRadioButton>("Option_dez").isChecked());
    QVERIFY(!driver().control<QRadioButton>("Option_hex").isChecked());
    QCOMPARE(driver().nameBox().text(), QString());
    QCOMPARE(driver().code(), startCode);
    QVERIFY(driver().nameBox().isEnabled() && !driver().nameBox().isReadOnly());
    QVERIFY(driver().codeBox().isEnabled() && !driver().codeBox().isReadOnly());
}

void TestEditorWindowLayout::window() {
    EditorWindow& form = driver().editor();
    QCOMPARE(form.windowTitle(), QString::fromUtf8(editorTitle));
    QVERIFY(!form.windowIcon().isNull());
    QCOMPARE(form.windowIcon().actualSize(QSize(32, 32)), QSize(32, 32));

    // The client area is the central widget: 6330 x 3585 twips directly below the menu bar.
    QWidget& client = driver().surface();
    const QSize clientPixels = toPixels(clientTwips);
    QCOMPARE(client.size(), clientPixels);
    QCOMPARE(client.geometry().top(), form.menuBar()->geometry().bottom() + 1);
    QCOMPARE(client.geometry().left(), 0);
    QCOMPARE(form.size(),
             QSize(clientPixels.width(), form.menuBar()->height() + clientPixels.height()));

    // Fixed size: no resizing and no maximize or minimize button, but a close box.
    QCOMPARE(form.minimumSize(), form.size());
    QCOMPARE(form.maximumSize(), form.size());
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
}

void TestEditorWindowLayout::controlGeometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<TwipsRect>("twips");
    // The frame lies beneath the three options and Zeichen, so its middle belongs to them.
    QTest::addColumn<bool>("ownsItsMiddle");

    for (const ControlFacts& control : editorControls) {
        const QString name = QString::fromUtf8(control.name);
        QTest::newRow(qPrintable(name))
            << name << control.twips << (control.kind != ControlKind::Frame);
    }
}

void TestEditorWindowLayout::controlGeometry() {
    QFETCH(QString, name);
    QFETCH(TwipsRect, twips);
    QFETCH(bool, ownsItsMiddle);

    QWidget& control = driver().control<QWidget>(name);
    // Every control, the options too, stands directly on the client area.
    QCOMPARE(control.parentWidget(), &driver().surface());
    QVERIFY(control.isVisible());

    const QRect px = control.geometry();
    QVERIFY2(edgeNear(px.left(), twips.left), qPrintable(QString::number(px.left())));
    QVERIFY2(edgeNear(px.top(), twips.top), qPrintable(QString::number(px.top())));
    QVERIFY2(edgeNear(px.left() + px.width(), twips.left + twips.width),
             qPrintable(QString::number(px.width())));
    QVERIFY2(edgeNear(px.top() + px.height(), twips.top + twips.height),
             qPrintable(QString::number(px.height())));

    if (ownsItsMiddle) {
        QWidget* atMiddle = driver().surface().childAt(px.center());
        QVERIFY(atMiddle == &control || control.isAncestorOf(atMiddle));
    }
}

void TestEditorWindowLayout::pictureButtons_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("toolTip");

    const QString copyTip = QStringLiteral("kopieren in Zwischenablage");
    QTest::newRow("Command_Zwischenablage") << "Command_Zwischenablage" << copyTip;
    QTest::newRow("Command_copy") << "Command_copy" << copyTip;
    QTest::newRow("Command_CLR") << "Command_CLR" << QString();
}

void TestEditorWindowLayout::pictureButtons() {
    QFETCH(QString, name);
    QFETCH(QString, toolTip);

    auto& button = driver().control<QToolButton>(name);
    QCOMPARE(button.toolTip(), toolTip);
    QVERIFY(!button.icon().isNull());
    QCOMPARE(button.iconSize(), QSize(32, 32));
    QCOMPARE(button.icon().actualSize(QSize(32, 32)), QSize(32, 32));
}

void TestEditorWindowLayout::fonts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("pointSize");
    QTest::addColumn<bool>("bold");

    QTest::newRow("Zeichen") << "Zeichen" << 9.75 << false;
    QTest::newRow("Code") << "Code" << 9.0 << true;
}

void TestEditorWindowLayout::fonts() {
    QFETCH(QString, name);
    QFETCH(double, pointSize);
    QFETCH(bool, bold);

    const QFont font = driver().control<QLineEdit>(name).font();
    QCOMPARE(font.pointSizeF(), pointSize);
    QCOMPARE(font.bold(), bold);

    // "Courier New" is rarely installed as such; what matters is that the face found for it is
    // fixed-pitch and keeps the weight.
    const QFontInfo resolved(font);
    QVERIFY2(resolved.fixedPitch(), qPrintable(resolved.family()));
    QCOMPARE(resolved.bold(), bold);
}

void TestEditorWindowLayout::tabOrder() {
    // The controls Tab reaches, in the order it reaches them, starting from the first.
    QStringList reached;
    QWidget* const first = &driver().control<QWidget>("Command_CLR");
    QWidget* w = first;
    do {
        if ((w->focusPolicy() & Qt::TabFocus) && driver().editor().isAncestorOf(w) &&
            w->isVisible())
            reached << w->objectName();
        w = w->nextInFocusChain();
    } while (w != first && reached.size() < 50);

    // The figure comes last, before the cycle starts again.
    const QStringList expected{
        "Command_CLR", "Code",       "Command_copy", "Option_mit_Code",
        "Option_dez",  "Option_hex", "Zeichen",      "Command_Zwischenablage",
        "Figur"};
    QCOMPARE(reached, expected);
}

void TestEditorWindowLayout::menuBar() {
    const QList<QAction*> bar = driver().editor().menuBar()->actions();
    QCOMPARE(bar.size(), 4);

    // "?" is an entry of the bar itself, the last.
    QCOMPARE(bar[3]->text(), QStringLiteral("?"));
    QCOMPARE(accessKey(*bar[3]), QString());
    QCOMPARE(bar[3]->objectName(), QStringLiteral("men_info"));
    QVERIFY(!bar[3]->menu());
}

void TestEditorWindowLayout::menus_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("menuName");
    QTest::addColumn<QString>("entryName");
    QTest::addColumn<QString>("entryText");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<QStringList>("entries");
    // The access keys of the title and of the entries, in order.
    QTest::addColumn<QString>("titleKey");
    QTest::addColumn<QString>("entryKeys");

    QTest::newRow("Datei") << 0 << "Datei"
                           << "men_Datei"
                           << "men_datei_Ende"
                           << "Ende" << QKeySequence(Qt::CTRL | Qt::Key_X) << QStringList{"Ende"}
                           << "D"
                           << "E";
    // The trailing blank belongs to the entry's text.
    QTest::newRow("Bearbeiten") << 1 << "Bearbeiten"
                                << "men_bearbeiten"
                                << "men_bearbeiten_kopieren"
                                << "Kopieren " << QKeySequence(Qt::CTRL | Qt::Key_C)
                                << QStringList{"Kopieren ",
                                               "Einfügen",
                                               "Zeile ersetzen",
                                               "Rückgängig",
                                               "Wiederherstellen",
                                               "Invertieren",
                                               "Links/rechts spiegeln",
                                               "Oben/unten spiegeln",
                                               "Vorschlag aus der Schrift",
                                               "Sammeln und weiter",
                                               "Grundzeichensatz ergänzen",
                                               "Alle Zeilen umschreiben",
                                               "Als C-Tabelle kopieren"}
                                << "B"
                                << "KEZRWILOVSGUC";
    QTest::newRow("Ansicht") << 2 << "Ansicht"
                             << "men_ansicht"
                             << "men_ansicht_zeichensatz"
                             << "Zeichensatz" << QKeySequence(Qt::CTRL | Qt::Key_G)
                             << QStringList{"Zeichensatz", "Zwischenablage"} << "A"
                             << "ZW";
}

// The menus of the bar, each with its entries in order, the first one in detail. The captions
// read as they always did; the access keys only mark a letter of each.
void TestEditorWindowLayout::menus() {
    QFETCH(int, position);
    QFETCH(QString, title);
    QFETCH(QString, menuName);
    QFETCH(QString, entryName);
    QFETCH(QString, entryText);
    QFETCH(QKeySequence, shortcut);
    QFETCH(QStringList, entries);
    QFETCH(QString, titleKey);
    QFETCH(QString, entryKeys);

    const QList<QAction*> bar = driver().editor().menuBar()->actions();
    QVERIFY(position < bar.size());
    QCOMPARE(withoutAccessKey(bar[position]->text()), title);
    QCOMPARE(accessKey(*bar[position]), titleKey);
    QMenu* menu = bar[position]->menu();
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), menuName);
    QCOMPARE(withoutAccessKey(menu->title()), title);
    QStringList texts;
    QString keys;
    for (const QAction* action : menu->actions()) {
        texts << withoutAccessKey(action->text());
        keys += accessKey(*action);
    }
    QCOMPARE(texts, entries);
    QCOMPARE(keys, entryKeys);
    QAction* entry = menu->actions().constFirst();
    QCOMPARE(entry->objectName(), entryName);
    QCOMPARE(withoutAccessKey(entry->text()), entryText);
    QCOMPARE(entry->shortcut(), shortcut);
}

// Alt+D, Alt+B and Alt+A open the menus. An open menu matches Alt+letter against its own
// entries first: a D, B or A there would keep the other menus out of reach from it, and two
// entries with one key would need the key twice.
void TestEditorWindowLayout::accessKeysAreUniqueInEachMenu() {
    QStringList titleKeys;
    for (const QAction* title : driver().editor().menuBar()->actions()) {
        if (!title->menu())
            continue;
        titleKeys << accessKey(*title);
        QStringList keys;
        for (const QAction* entry : title->menu()->actions()) {
            const QString key = accessKey(*entry);
            QVERIFY2(!key.isEmpty(), qPrintable(entry->text()));
            QVERIFY2(!keys.contains(key), qPrintable(entry->text()));
            QVERIFY2(!QStringLiteral("DBA").contains(key), qPrintable(entry->text()));
            keys << key;
        }
    }
    QCOMPARE(titleKeys, (QStringList{"D", "B", "A"}));
}

void TestEditorWindowLayout::editShortcuts_data() {
    QTest::addColumn<QString>("entryName");
    QTest::addColumn<QList<QKeySequence>>("shortcuts");
    QTest::newRow("Einfügen") << "men_bearbeiten_einfuegen"
                              << QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_V)};
    QTest::newRow("Zeile ersetzen") << "men_bearbeiten_zeile_ersetzen"
                                    << QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_R)};
    QTest::newRow("Rückgängig") << "men_bearbeiten_rueckgaengig"
                                << QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Z)};
    QTest::newRow("Wiederherstellen")
        << "men_bearbeiten_wiederherstellen"
        << QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Y),
                               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};
}

void TestEditorWindowLayout::editShortcuts() {
    QFETCH(QString, entryName);
    QFETCH(QList<QKeySequence>, shortcuts);
    QCOMPARE(driver().control<QAction>(entryName).shortcuts(), shortcuts);
}

GLYPHOR_TEST_MAIN(TestEditorWindowLayout)
#include "tst_editor_window_layout.moc"
