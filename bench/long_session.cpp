// A long session with the real windows on the offscreen platform, and what it costs:
//
//   glyphor_long_session session
//       Ten tenths, each of 1,000 appends to the collection window (clicks on the collect
//       button), 100 openings and closings of the info window, 10,000 pointer moves around the
//       figure's rim and 1,000 presses on one segment, interleaved as a user would: every
//       append follows ten moves and a press. After each tenth, once the event loop's work is
//       done, one line "tenth N rss_kib=R ms=T" with the resident memory and the tenth's time.
//
//   glyphor_long_session reference
//       The floor for the memory: the same 10,000 lines appended to a bare text box of the
//       collection window's kind, with the same lines "tenth N rss_kib=R".
//
//   glyphor_long_session appends
//       The cost of one append (the click on the collect button and the repaint it causes) with
//       10, 1,000 and 10,000 lines gathered: the thread's CPU time of single appends, each
//       undone again so that the count stays put, 120 at each count, taking turns. One line
//       "append lines=N ns=C" per count, C the median.
//
//   glyphor_long_session overview-appends
//       The same with the overview window open beside the collection window, following it:
//       one line "append overview lines=N ns=C" per count.
#include "bench/PointerInput.h"
#include "bench/PointerScenario.h"
#include "collection/CollectionWindow.h"
#include "editor/EditorWindow.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QToolButton>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace glyphor::bench {

namespace {

constexpr int tenths = 10;
constexpr int appendsPerTenth = 1000;
constexpr int infoOpeningsPerTenth = 100;
constexpr int movesPerAppend = 10;

long residentKib() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

long long threadCpuNs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<long long>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// What the event loop would do between the user's actions: repaints, and the deletion of the
// windows that closed.
void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

const PointerScenario& scenario(const QString& name) {
    static const std::vector<PointerScenario> all = pointerScenarios();
    return *std::find_if(all.begin(), all.end(),
                         [&](const PointerScenario& s) { return s.name == name; });
}

// The editor window, shown, with the handles a session needs.
class Session {
public:
    Session() {
        editor_.show();
        ready_ = QTest::qWaitForWindowExposed(&editor_);
        surface_ = editor_.centralWidget();
        collectButton_ = editor_.findChild<QToolButton*>(QStringLiteral("Command_Zwischenablage"));
        infoAction_ = editor_.findChild<QAction*>(QStringLiteral("men_info"));
        overviewAction_ = editor_.findChild<QAction*>(QStringLiteral("men_ansicht_zeichensatz"));
        ready_ = ready_ && surface_ && collectButton_ && infoAction_ && overviewAction_;
        settle();
    }

    bool ready() const { return ready_; }

    void move(int i) {
        sendMouse(*surface_, QEvent::MouseMove,
                  scenario(QStringLiteral("move-neighbour")).step(i).position, Qt::NoButton);
    }

    void press() {
        const TwipsPoint at = scenario(QStringLiteral("press")).step(0).position;
        sendMouse(*surface_, QEvent::MouseMove, at, Qt::NoButton);
        sendMouse(*surface_, QEvent::MouseButtonPress, at, Qt::LeftButton);
        sendMouse(*surface_, QEvent::MouseButtonRelease, at, Qt::LeftButton);
    }

    void append() { QTest::mouseClick(collectButton_, Qt::LeftButton); }

    // The overview, shown and painted once, as a user opens it.
    // Each session's editor has its own; this one's is the one that was not there before.
    bool openOverview() {
        const QWidgetList before = QApplication::topLevelWidgets();
        overviewAction_->trigger();
        QWidget* overview = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QLatin1String("Zeichensatz") && !before.contains(window))
                overview = window;
        }
        const bool shown = overview && QTest::qWaitForWindowExposed(overview);
        settle();
        return shown;
    }

    bool openAndCloseInfo() {
        infoAction_->trigger();
        auto* ok = editor_.findChild<QPushButton*>(QStringLiteral("OKButton"));
        if (!ok)
            return false;
        settle();
        QTest::mouseClick(ok, Qt::LeftButton);
        settle();
        return true;
    }

    QPlainTextEdit* collectionText() const {
        CollectionWindow* collection = editor_.collectionWindow();
        return collection ? collection->findChild<QPlainTextEdit*>() : nullptr;
    }

    qsizetype infoWindows() const {
        return editor_.findChildren<QDialog*>(QStringLiteral("Info_Dialog")).size();
    }

    void closeCollection() {
        if (CollectionWindow* collection = editor_.collectionWindow())
            collection->close();
        settle();
    }

private:
    EditorWindow editor_;
    QWidget* surface_ = nullptr;
    QToolButton* collectButton_ = nullptr;
    QAction* infoAction_ = nullptr;
    QAction* overviewAction_ = nullptr;
    bool ready_ = false;
};

int runSession() {
    Session session;
    if (!session.ready()) {
        std::fprintf(stderr, "the editor window is not ready\n");
        return 1;
    }
    int moves = 0;
    for (int tenth = 1; tenth <= tenths; ++tenth) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < appendsPerTenth; ++i) {
            for (int m = 0; m < movesPerAppend; ++m)
                session.move(moves++);
            session.press();
            session.append();
            settle();
            if (i % (appendsPerTenth / infoOpeningsPerTenth) == 0 && !session.openAndCloseInfo()) {
                std::fprintf(stderr, "the info window did not open\n");
                return 1;
            }
        }
        settle();
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now() - start)
                            .count();
        std::printf("tenth %d rss_kib=%ld ms=%lld\n", tenth, residentKib(),
                    static_cast<long long>(ms));
        std::fflush(stdout);
    }
    // The session did what it claims: every line gathered, every info window gone again.
    const QPlainTextEdit* text = session.collectionText();
    const int lines = text ? text->document()->blockCount() - 1 : -1;
    const auto infoWindows = session.infoWindows();
    std::printf("lines=%d info_windows_left=%lld\n", lines, static_cast<long long>(infoWindows));
    return lines == tenths * appendsPerTenth && infoWindows == 0 ? 0 : 1;
}

int runReference() {
    // The collection window's text box, alone: no frame, no wrapping, both scroll bars.
    QPlainTextEdit box;
    box.resize(313, 225);
    box.setFrameShape(QFrame::NoFrame);
    box.setLineWrapMode(QPlainTextEdit::NoWrap);
    box.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box.show();
    if (!QTest::qWaitForWindowExposed(&box))
        return 1;
    settle();
    // The lines the session gathers: its press toggles one segment on and off in turn.
    const QString lines[] = {QStringLiteral("\r\nCase \"\": i2cOut 32 : i2cOut 0"),
                             QStringLiteral("\r\nCase \"\": i2cOut 0 : i2cOut 0")};
    for (int tenth = 1; tenth <= tenths; ++tenth) {
        for (int i = 0; i < appendsPerTenth; ++i) {
            QTextCursor cursor(box.document());
            cursor.movePosition(QTextCursor::End);
            cursor.insertText(lines[i % 2]);
            settle();
        }
        std::printf("tenth %d rss_kib=%ld\n", tenth, residentKib());
    }
    return 0;
}

int runAppends(bool withOverview) {
    // One editor with its collection window per count, so that the samples of all three can
    // take turns and whatever else loads the machine weighs on each alike.
    const std::vector<int> counts{10, 1000, 10000};
    constexpr int samples = 120;
    std::vector<std::unique_ptr<Session>> sessions;
    std::vector<QPlainTextEdit*> texts;
    for (const int count : counts) {
        sessions.push_back(std::make_unique<Session>());
        Session& session = *sessions.back();
        if (!session.ready())
            return 1;
        for (int i = 0; i < count; ++i)
            session.append();
        settle();
        if (withOverview && !session.openOverview())
            return 1;
        texts.push_back(session.collectionText());
        if (!texts.back())
            return 1;
    }
    std::vector<std::vector<long long>> ns(counts.size());
    for (int sample = 0; sample < samples; ++sample) {
        for (size_t i = 0; i < counts.size(); ++i) {
            const long long start = threadCpuNs();
            sessions[i]->append();
            settle();
            ns[i].push_back(threadCpuNs() - start);
            texts[i]->document()->undo();
            settle();
        }
    }
    for (size_t i = 0; i < counts.size(); ++i) {
        const int lines = texts[i]->document()->blockCount() - 1;
        if (lines != counts[i]) {
            std::fprintf(stderr, "%d lines instead of %d\n", lines, counts[i]);
            return 1;
        }
        std::nth_element(ns[i].begin(), ns[i].begin() + samples / 2, ns[i].end());
        std::printf("append %slines=%d ns=%lld\n", withOverview ? "overview " : "", counts[i],
                    ns[i][samples / 2]);
    }
    return 0;
}

} // namespace

} // namespace glyphor::bench

int main(int argc, char* argv[]) {
    using namespace glyphor::bench;
    const char* mode = argc == 2 ? argv[1] : "";
    QApplication app(argc, argv);
    if (std::strcmp(mode, "session") == 0)
        return runSession();
    if (std::strcmp(mode, "reference") == 0)
        return runReference();
    if (std::strcmp(mode, "appends") == 0)
        return runAppends(false);
    if (std::strcmp(mode, "overview-appends") == 0)
        return runAppends(true);
    std::fprintf(stderr, "usage: %s session|reference|appends|overview-appends\n", argv[0]);
    return 2;
}
