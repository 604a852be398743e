#include "editor/EditorWindow.h"
#include "tests/main/TestMain.h"

#include <QAccessible>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <memory>

// What a screen reader announces for the editor window. Every control on it, those the user
// reaches with the keyboard and those that only show something, must have a name, taken from
// its caption, its tooltip or set for it; and no two controls may share a name, or the user
// cannot tell them apart.
class tst_AccessibleNames : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyControlHasAName_data();
    void everyControlHasAName();
    void noTwoControlsShareAName();
    void everyMenuEntryHasAName();
    void menuEntriesAreNamedByTheirCaptions_data();
    void menuEntriesAreNamedByTheirCaptions();

private:
    QList<QWidget*> controls() const;
    // The menu bar and the menus of its entries.
    QList<QObject*> menus() const;
    static QString nameOf(QObject* object);

    std::unique_ptr<glyphor::EditorWindow> editor_;
};

void tst_AccessibleNames::initTestCase() {
    editor_ = std::make_unique<glyphor::EditorWindow>();
    editor_->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor_.get()));
}

// The visible widgets inside the window: its controls, the figure they stand on and the menu
// bar. Popup menus are windows of their own and show only while open.
QList<QWidget*> tst_AccessibleNames::controls() const {
    QList<QWidget*> found;
    for (QWidget* widget : editor_->findChildren<QWidget*>()) {
        if (!widget->isWindow() && widget->isVisibleTo(editor_.get()))
            found.append(widget);
    }
    return found;
}

QList<QObject*> tst_AccessibleNames::menus() const {
    QList<QObject*> found{editor_->menuBar()};
    for (QAction* action : editor_->menuBar()->actions()) {
        if (action->menu())
            found.append(action->menu());
    }
    return found;
}

// The name assistive technology reads: Qt's accessibility interface, which takes a set
// accessible name first and otherwise the widget's own text.
QString tst_AccessibleNames::nameOf(QObject* object) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(QAccessible::Name).trimmed() : QString();
}

void tst_AccessibleNames::everyControlHasAName_data() {
    QTest::addColumn<QWidget*>("control");
    const QList<QWidget*> found = controls();
    QVERIFY2(found.size() >= 12, "the window shows fewer controls than it was designed with");
    for (QWidget* control : found) {
        const QString row = control->objectName().isEmpty()
                                ? QString::fromLatin1(control->metaObject()->className())
                                : control->objectName();
        QTest::newRow(qPrintable(row)) << control;
    }
}

void tst_AccessibleNames::everyControlHasAName() {
    QFETCH(QWidget*, control);
    QVERIFY2(QAccessible::queryAccessibleInterface(control), "no accessibility interface");
    QVERIFY2(!nameOf(control).isEmpty(), "a screen reader would announce it without a name");
}

void tst_AccessibleNames::noTwoControlsShareAName() {
    QMap<QString, QStringList> holders; // name -> object names of the controls bearing it
    for (QWidget* control : controls()) {
        const QString name = nameOf(control);
        if (!name.isEmpty())
            holders[name].append(control->objectName());
    }
    for (auto it = holders.cbegin(); it != holders.cend(); ++it) {
        QVERIFY2(
            it.value().size() == 1,
            qPrintable(QStringLiteral("\"%1\" names %2").arg(it.key(), it.value().join(", "))));
    }
}

// The entries of the menu bar and of its menus, which a screen reader reads as the user moves
// through them: Qt names each after its text.
void tst_AccessibleNames::everyMenuEntryHasAName() {
    for (QObject* menu : menus()) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(menu);
        QVERIFY(accessible);
        QVERIFY2(accessible->childCount() > 0, qPrintable(menu->objectName()));
        for (int i = 0; i < accessible->childCount(); ++i) {
            QAccessibleInterface* entry = accessible->child(i);
            QVERIFY2(!entry->text(QAccessible::Name).trimmed().isEmpty(),
                     qPrintable(QStringLiteral("entry %1 of %2").arg(i).arg(menu->objectName())));
        }
    }
}

void tst_AccessibleNames::menuEntriesAreNamedByTheirCaptions_data() {
    QTest::addColumn<QString>("entryName");
    QTest::addColumn<QString>("name");
    // What a screen reader tells as the entry's key: its shortcut, or else its access key, its
    // letter as the caption writes it.
    QTest::addColumn<QString>("key");
    // The bar's titles, found by their menus' names.
    QTest::newRow("Datei") << "men_Datei"
                           << "Datei"
                           << "Alt+D";
    QTest::newRow("Bearbeiten") << "men_bearbeiten"
                                << "Bearbeiten"
                                << "Alt+B";
    QTest::newRow("Ansicht") << "men_ansicht"
                             << "Ansicht"
                             << "Alt+A";
    QTest::newRow("?") << "men_info"
                       << "?" << QString();
    QTest::newRow("Ende") << "men_datei_Ende"
                          << "Ende"
                          << "Ctrl+X";
    QTest::newRow("Kopieren") << "men_bearbeiten_kopieren"
                              << "Kopieren "
                              << "Ctrl+C";
    QTest::newRow("Einfügen") << "men_bearbeiten_einfuegen"
                              << "Einfügen"
                              << "Ctrl+V";
    QTest::newRow("Zeile ersetzen") << "men_bearbeiten_zeile_ersetzen"
                                    << "Zeile ersetzen"
                                    << "Ctrl+R";
    QTest::newRow("Rückgängig") << "men_bearbeiten_rueckgaengig"
                                << "Rückgängig"
                                << "Ctrl+Z";
    QTest::newRow("Wiederherstellen") << "men_bearbeiten_wiederherstellen"
                                      << "Wiederherstellen"
                                      << "Ctrl+Y";
    QTest::newRow("Invertieren") << "men_bearbeiten_invertieren"
                                 << "Invertieren"
                                 << "Alt+I";
    QTest::newRow("Vorschlag aus der Schrift") << "men_bearbeiten_vorschlag"
                                               << "Vorschlag aus der Schrift"
                                               << "Alt+V";
    QTest::newRow("Links/rechts spiegeln") << "men_bearbeiten_spiegeln_lr"
                                           << "Links/rechts spiegeln"
                                           << "Alt+L";
    QTest::newRow("Oben/unten spiegeln") << "men_bearbeiten_spiegeln_ou"
                                         << "Oben/unten spiegeln"
                                         << "Alt+O";
    QTest::newRow("Zeichensatz") << "men_ansicht_zeichensatz"
                                 << "Zeichensatz"
                                 << "Ctrl+G";
    QTest::newRow("Zwischenablage") << "men_ansicht_zwischenablage"
                                    << "Zwischenablage"
                                    << "Alt+w";
}

// A screen reader reads the bar's titles and the menus' entries by their German captions,
// disabled or not, without the mark of the access key, and tells the key that chooses each.
void tst_AccessibleNames::menuEntriesAreNamedByTheirCaptions() {
    QFETCH(QString, entryName);
    QFETCH(QString, name);
    QFETCH(QString, key);
    for (QObject* menu : menus()) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(menu);
        QVERIFY(accessible);
        for (int i = 0; i < accessible->childCount(); ++i) {
            QAccessibleInterface* entry = accessible->child(i);
            const auto* action = qobject_cast<const QAction*>(entry->object());
            if (!action || (action->objectName() != entryName &&
                            (!action->menu() || action->menu()->objectName() != entryName)))
                continue;
            QCOMPARE(entry->text(QAccessible::Name), name);
            QCOMPARE(entry->text(QAccessible::Accelerator), key);
            return;
        }
    }
    QFAIL("the entry is not among the menus' accessible children");
}

GLYPHOR_TEST_MAIN(tst_AccessibleNames)
#include "tst_accessible_names.moc"
