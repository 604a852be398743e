// The longest stall of the event loop while another program takes the clipboard, with the real
// editor window open on X11 (run it in Xvfb; bench/clipboard_stall.sh does):
//
//   glyphor_clipboard_stall OWNER_SCRIPT
//
// A timer due every 5 ms records how late it fires. Each scenario gives the loop 0.3 s to
// settle, lets an owner take the clipboard (none: nobody does, the reference; answering: xclip;
// hung: OWNER_SCRIPT hung, which never answers) and records the latest firing over the next
// 2.5 s, first with the editor alone and then with the overview open, following the clipboard.
// Between scenarios the program copies, which takes the clipboard back. One line per scenario:
//   stall WINDOWS OWNER ms=M
#include "clipboard/SystemClipboard.h"
#include "editor/EditorWindow.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// How late a timer due every few milliseconds fires, at its worst.
class StallProbe : public QObject {
    Q_OBJECT

public:
    StallProbe() {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(interval);
        connect(&timer_, &QTimer::timeout, this, [this] {
            const qint64 now = clock_.elapsed();
            worst_ = std::max(worst_, now - last_ - interval);
            last_ = now;
        });
        clock_.start();
        timer_.start();
    }
    void reset() {
        worst_ = 0;
        last_ = clock_.elapsed();
    }
    qint64 worst() const { return worst_; }

private:
    static constexpr int interval = 5;
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    qint64 worst_ = 0;
};

// Lets the event loop run for a while, as a user's session does.
void runFor(int ms) {
    QTest::qWait(ms);
}

std::unique_ptr<QProcess> takeClipboard(const QString& owner, const QString& ownerScript) {
    if (owner == QLatin1String("none"))
        return nullptr;
    auto process = std::make_unique<QProcess>();
    if (owner == QLatin1String("hung")) {
        process->start(QStringLiteral("/usr/bin/python3"), {ownerScript, QStringLiteral("hung")});
    } else {
        process->start(
            QStringLiteral("xclip"),
            {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-i")});
        process->write("Case \"8\": i2cOut 185 : i2cOut 157\n");
        process->closeWriteChannel();
    }
    return process;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: glyphor_clipboard_stall OWNER_SCRIPT\n");
        return 2;
    }
    const QString ownerScript = QString::fromLocal8Bit(argv[1]);
    glyphor::EditorWindow editor;
    editor.show();
    if (!QTest::qWaitForWindowExposed(&editor))
        return 1;
    StallProbe probe;
    std::vector<std::unique_ptr<QProcess>> owners;
    for (const char* windows : {"editor", "editor+overview"}) {
        if (windows != std::string_view("editor"))
            editor.findChild<QAction*>(QStringLiteral("men_ansicht_zeichensatz"))->trigger();
        for (const char* owner : {"none", "answering", "hung"}) {
            glyphor::SystemClipboard::instance().setText(QStringLiteral("vorher"));
            runFor(300);
            probe.reset();
            owners.push_back(takeClipboard(QString::fromLatin1(owner), ownerScript));
            runFor(2500);
            std::printf("stall %s %s ms=%lld\n", windows, owner,
                        static_cast<long long>(probe.worst()));
            std::fflush(stdout);
        }
    }
    for (const auto& process : owners) {
        if (process) {
            process->kill();
            process->waitForFinished();
        }
    }
    return 0;
}

#include "clipboard_stall.moc"
