// Which platform Qt is asked for before the application object exists: X11 first wherever an X
// display is at hand, unless the user chose one.

#include "platform/PlatformChoice.h"
#include "tests/main/TestMain.h"

#include <QTest>

#include <vector>

class TestPlatformChoice : public QObject {
    Q_OBJECT

private slots:
    // Runs before every data row and clears all four variables, so nothing set by one row leaks
    // into the next.
    void init();
    void cleanupTestCase();

    void choice_data();
    void choice();
};

void TestPlatformChoice::init() {
    qunsetenv("DISPLAY");
    qunsetenv("QT_QPA_PLATFORM");
    qunsetenv("WAYLAND_DISPLAY");
    qunsetenv("XDG_SESSION_TYPE");
}

void TestPlatformChoice::cleanupTestCase() {
    // Leaves the four variables unset once the whole case has run.
    init();
}

void TestPlatformChoice::choice_data() {
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<QStringList>("arguments");
    // What QT_QPA_PLATFORM holds afterwards; empty means unset.
    QTest::addColumn<QByteArray>("chosen");

    // A null array means "leave the variable unset", while QByteArray("") sets it to empty. An
    // empty DISPLAY is expected to choose nothing, but an empty QT_QPA_PLATFORM still counts as no
    // choice, so X11 comes first.
    const QByteArray none;
    const QByteArray x11First = "xcb;wayland";
    QTest::newRow("Wayland session with XWayland")
        << QByteArray(":0") << none << QStringList{} << x11First;
    // Options that only begin with "-platform", such as -platformtheme and -platformpluginpath,
    // must not count as the user's choice.
    QTest::newRow("other arguments")
        << QByteArray(":0") << none
        << QStringList{"-platformtheme", "gtk3", "-style", "fusion", "-platformpluginpath", "/x"}
        << x11First;
    QTest::newRow("Wayland only") << none << none << QStringList{} << none;
    QTest::newRow("empty DISPLAY") << QByteArray("") << none << QStringList{} << none;
    QTest::newRow("user chose wayland")
        << QByteArray(":0") << QByteArray("wayland") << QStringList{} << QByteArray("wayland");
    QTest::newRow("empty QT_QPA_PLATFORM")
        << QByteArray(":0") << QByteArray("") << QStringList{} << x11First;
    QTest::newRow("-platform") << QByteArray(":0") << none << QStringList{"-platform", "wayland"}
                               << none;
    QTest::newRow("--platform after others")
        << QByteArray(":0") << none << QStringList{"-style", "fusion", "--platform", "wayland"}
        << none;
}

void TestPlatformChoice::choice() {
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, platform);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, chosen);

    // The session around the program: Wayland with X11 beside it where DISPLAY is given.
    qputenv("XDG_SESSION_TYPE", "wayland");
    qputenv("WAYLAND_DISPLAY", "wayland-0");
    // This tests isNull and not isEmpty, so that rows giving "" really set the variable to empty.
    if (!display.isNull())
        qputenv("DISPLAY", display);
    if (!platform.isNull())
        qputenv("QT_QPA_PLATFORM", platform);

    // The pointers are taken only after storage has stopped growing, and storage outlives the
    // call. Index 0 stands for the program name.
    std::vector<QByteArray> storage{"glyphor"};
    for (const QString& argument : arguments)
        storage.push_back(argument.toLocal8Bit());
    std::vector<const char*> argv;
    for (const QByteArray& argument : storage)
        argv.push_back(argument.constData());

    // For the "-platform" row, argv is {"glyphor", "-platform", "wayland"} and argc is 3. The
    // expected result is that QT_QPA_PLATFORM stays unset.
    glyphor::preferX11WhereAvailable(static_cast<int>(argv.size()), argv.data());
    QCOMPARE(qgetenv("QT_QPA_PLATFORM"), chosen);
}

GLYPHOR_TEST_APPLESS_MAIN(TestPlatformChoice)
#include "tst_platform_choice.moc"
