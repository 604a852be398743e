// The texts Qt draws for the program itself (the context menus of the text boxes, the
// shortcut names in the menus) read German whatever the system's locale, once the program has
// installed Qt's German catalogue the way it does at start; without the catalogue they stay
// English. Registered to run under LANG=C and under en_US, so that the German comes from the
// program and not from the system.

#include "collection/CollectionWindow.h"
#include "platform/QtTranslations.h"
#include "tests/main/TestMain.h"
#include "tests/support/EditorDriver.h"

#include <QAction>
#include <QApplication>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <utility>

using glyphor::test::EditorDriver;
using glyphor::test::requireChild;
using glyphor::test::withoutAccessKey;

namespace {

const QStringList germanEntries{
    "Rückgängig", "Wiederherstellen", "Ausschneiden",    "Kopieren",
    "Einfügen",   "Löschen",          "Alles auswählen",
};
const QStringList englishEntries{
    "Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All",
};

// A menu entry as the user reads it: its label without the mnemonic's "&", and the shortcut
// the menu shows to its right (empty when it shows none).
struct Entry {
    QString label;
    QString shortcut;
};

Entry visibleEntry(const QAction& action) {
    const QString text = action.text();
    const qsizetype tab = text.indexOf(u'\t');
    return {withoutAccessKey(text.left(tab)), tab < 0 ? QString() : text.mid(tab + 1)};
}

// The entries of the context menu a right click on the text box opens.
QList<Entry> contextMenuEntries(QWidget& textBox) {
    std::unique_ptr<QMenu> menu;
    if (auto* line = qobject_cast<QLineEdit*>(&textBox))
        menu.reset(line->createStandardContextMenu());
    else if (auto* lines = qobject_cast<QPlainTextEdit*>(&textBox))
        menu.reset(lines->createStandardContextMenu());
    if (!menu)
        qFatal("%s has no standard context menu", qPrintable(textBox.objectName()));
    QList<Entry> entries;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            entries.append(visibleEntry(*action));
    }
    return entries;
}

QStringList labels(const QList<Entry>& entries) {
    QStringList result;
    for (const Entry& entry : entries)
        result.append(entry.label);
    return result;
}

// The three text boxes the user can right-click: Code and Zeichen in the editor window, the
// text box of the collection window.
QWidget& textBoxNamed(EditorDriver& driver, const QString& name) {
    if (name == QLatin1String("Zwischenablage")) {
        driver.click("Command_Zwischenablage");
        QWidget* collection = driver.collectionWindow();
        if (!collection)
            qFatal("collecting did not open Form2");
        return requireChild<QPlainTextEdit>(*collection, name);
    }
    return requireChild<QLineEdit>(driver.editor(), name);
}

// Makes a locale the default for as long as it lives, then restores the one before.
class DefaultLocale {
public:
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(before_); }
    DefaultLocale(const DefaultLocale&) = delete;
    DefaultLocale& operator=(const DefaultLocale&) = delete;

private:
    const QLocale before_;
};

} // namespace

class TestQtTexts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    // Runs first: it needs Qt's texts as they are before any catalogue is installed.
    void missingCatalogueKeepsEnglish();
    void catalogueInstalled();
    void contextMenusReadGerman_data();
    void contextMenusReadGerman();
    void menuShortcutsReadGerman_data();
    void menuShortcutsReadGerman();
    void codeLineIgnoresLocale_data();
    void codeLineIgnoresLocale();
};

void TestQtTexts::initTestCase() {
    QApplication::setQuitOnLastWindowClosed(false);
    // The point of these tests: a system that is not German.
    QVERIFY2(QLocale::system().language() != QLocale::German, qPrintable(QLocale::system().name()));
}

void TestQtTexts::missingCatalogueKeepsEnglish() {
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    QVERIFY(!glyphor::installGermanQtTexts(*qApp, empty.path()));

    EditorDriver driver;
    QVERIFY(driver.isReady());
    QCOMPARE(labels(contextMenuEntries(driver.codeBox())), englishEntries);
    QCOMPARE(requireChild<QAction>(driver.editor(), QStringLiteral("men_datei_Ende"))
                 .shortcut()
                 .toString(QKeySequence::NativeText),
             "Ctrl+X");
}

void TestQtTexts::catalogueInstalled() {
    // Debian's qt6-translations-l10n puts it there; the tests need that package.
    QVERIFY2(glyphor::installGermanQtTexts(*qApp),
             qPrintable(QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    QCOMPARE(QLocale().language(), QLocale::German);
}

void TestQtTexts::contextMenusReadGerman_data() {
    QTest::addColumn<QString>("textBox");

    QTest::newRow("Code") << "Code";
    QTest::newRow("Zeichen") << "Zeichen";
    QTest::newRow("collection window") << "Zwischenablage";
}

void TestQtTexts::contextMenusReadGerman() {
    QFETCH(QString, textBox);

    EditorDriver driver;
    QVERIFY(driver.isReady());
    const QList<Entry> entries = contextMenuEntries(textBoxNamed(driver, textBox));
    QCOMPARE(labels(entries), germanEntries);
    // The shortcuts the menu shows beside its entries name the keys in German too. Those the
    // window itself binds (Ctrl+X, Ctrl+C in the editor) are left out by Qt; the others stay.
    int shown = 0;
    for (const Entry& entry : entries) {
        if (entry.shortcut.isEmpty())
            continue;
        ++shown;
        QVERIFY2(entry.shortcut.startsWith(QLatin1String("Strg+")),
                 qPrintable(entry.label + ": " + entry.shortcut));
    }
    QVERIFY(shown > 0);
}

void TestQtTexts::menuShortcutsReadGerman_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("shortcut");

    QTest::newRow("Datei > Ende") << "men_datei_Ende"
                                  << "Ende"
                                  << "Strg+X";
    QTest::newRow("Bearbeiten > Kopieren") << "men_bearbeiten_kopieren"
                                           << "Kopieren "
                                           << "Strg+C";
}

void TestQtTexts::menuShortcutsReadGerman() {
    QFETCH(QString, action);
    QFETCH(QString, entry);
    QFETCH(QString, shortcut);

    EditorDriver driver;
    QVERIFY(driver.isReady());
    const auto& menuAction = requireChild<QAction>(driver.editor(), action);
    QCOMPARE(withoutAccessKey(menuAction.text()), entry);
    // What the menu draws to the right of the entry.
    QCOMPARE(menuAction.shortcut().toString(QKeySequence::NativeText), shortcut);
}

void TestQtTexts::codeLineIgnoresLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("line");

    // German, which the program sets, writes 0 to 255 as the model does: no grouping below
    // 1,000 and the same digits. The locale can show in the line only with digits of its own,
    // so the line is also written under locales whose numbers read otherwise.
    const QList<std::pair<const char*, const char*>> locales{
        {"de_DE", "German"},
        {"ar_EG", "Arabic-Indic digits, right to left"},
        {"mr_IN", "Devanagari digits"},
    };
    // Segments 0, 1, 2, 4, 5, 6, 9 and 13: the bytes 119 and 34.
    for (const auto& [locale, reads] : locales) {
        QTest::addRow("mit Code, %s", reads) << locale << "Option_mit_Code"
                                             << "Case \"A\": i2cOut 119 : i2cOut 34";
        QTest::addRow("dezimal, %s", reads) << locale << "Option_dez"
                                            << "A: 119,34";
        QTest::addRow("hex, %s", reads) << locale << "Option_hex"
                                        << "A: 77,22";
    }
}

void TestQtTexts::codeLineIgnoresLocale() {
    QFETCH(QString, locale);
    QFETCH(QString, format);
    QFETCH(QString, line);

    // German is the default locale now; the code line is the model's and must not follow it,
    // nor any other default locale.
    QCOMPARE(QLocale().language(), QLocale::German);
    const DefaultLocale chosen{QLocale(locale)};
    QCOMPARE(QLocale().name(), locale);
    EditorDriver driver;
    QVERIFY(driver.isReady());
    for (int segment : {0, 1, 2, 4, 5, 6, 9, 13})
        driver.toggleSegment(segment);
    driver.typeInto(driver.nameBox(), QStringLiteral("A"));
    driver.click(qPrintable(format));
    QCOMPARE(driver.code(), line);
}

GLYPHOR_TEST_MAIN(TestQtTexts)
#include "tst_qt_texts.moc"
