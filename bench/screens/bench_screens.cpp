// Screens benchmark: for every screen the contents screen can open, the first
// opening (the screen made, reset, shown and painted) and the later openings
// (reset, shown and painted again), then many clicks on whatever a child can
// use on it: every pick list item, "次へ", "◆", the mode and step buttons...
// chosen at random from the usable ones, each timed from the mouse press to
// the screen repainted. Sound goes to a fake sink. Prints per screen the
// openings and its slowest click, then the slowest controls of all.
// Usage: bench_screens [clicks per screen]   (default 3000)
// Drills write their records into kyozai/ of the current folder; run it in a
// scratch folder (bench/run_screens.sh does).
#include "app/contents_screen.h"
#include "app/program.h"
#include "app/screen_registry.h"
#include "support/fake_sound_sink.h"
#include "support/widget_driver.h"
#include "toolkit/message_boxes.h"
#include "toolkit/pick_list.h"
#include "toolkit/screen_style.h"
#include "toolkit/topic_screen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMap>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <random>

namespace {
bool boxCame = false;

// This thread's processor time in milliseconds: unlike the wall clock, it
// does not count the time other programs on a busy machine took the core.
double CpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Shows the screen (after its reset) and returns once it has painted.
void ShowAndPaint(TopicScreen* screen)
{
    screen->FormCreate();
    screen->show();
    screen->repaint();
    QApplication::processEvents();
}

bool Usable(const QWidget* widget)
{
    return widget->isEnabled() && widget->isVisibleTo(widget->window());
}

struct Control {
    QWidget* widget;
    int item; // the item of a pick list, -1 for a button
};

// What a child can click now: each item of each usable pick list, each usable
// button but "おわる" and "もくじへ".
std::vector<Control> Controls(TopicScreen* screen)
{
    std::vector<Control> controls;
    for (PickList* list : screen->findChildren<PickList*>())
        if (Usable(list))
            for (int i = 0; i < list->items().size(); ++i)
                controls.push_back({list, i});
    for (QAbstractButton* button : screen->findChildren<QAbstractButton*>()) {
        const QString name = button->objectName();
        if (Usable(button) && name != QLatin1String("CuteButton1") && name != QLatin1String("CuteButton2"))
            controls.push_back({button, -1});
    }
    return controls;
}

struct Timing {
    std::vector<double> ms;  // wall clock, press to repainted
    std::vector<double> cpu; // this thread's processor time for the same
    double slowest() const { return ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
    double slowestCpu() const { return cpu.empty() ? 0 : *std::max_element(cpu.begin(), cpu.end()); }
    double median() const
    {
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        return sorted.empty() ? 0 : sorted[sorted.size() / 2];
    }
};
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setFont(ScreenFont(16));
    const int clicks = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3000;
    UseBuiltData();
    SetQuitAction([] {});
    FakeSoundSink sound(true);

    // A box that comes up on a click is closed at once; that click's time
    // is the box's, not the handler's, and is left out.
    QTimer boxCloser;
    QObject::connect(&boxCloser, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxCame = true;
            box->close();
        }
    });
    boxCloser.start(1);

    Program program;
    program.show();
    QApplication::processEvents();
    program.contents()->Timer3Timer();

    std::mt19937 pick(20061211u);
    QMap<QString, Timing> byControl;
    std::printf("%-8s %18s %8s %16s %8s %9s %11s  %s\n", "screen", "first open (made)", "cpu ms", "later med/max",
                "clicks",
                "controls", "slowest cpu", "slowest control");
    double slowestOpen = 0;
    double slowestOpenCpu = 0;
    for (const Chapter& chapter : Chapters()) {
        for (const TopicButton& topic : chapter.buttons) {
            if (!topic.make)
                continue;
            QElapsedTimer timer;
            timer.start();
            const double cpuStart = CpuMs();
            TopicScreen* screen = program.contents()->topicScreen(topic.number);
            const double made = timer.nsecsElapsed() / 1e6;
            ShowAndPaint(screen);
            const double first = timer.nsecsElapsed() / 1e6;
            const double firstCpu = CpuMs() - cpuStart;
            slowestOpen = std::max(slowestOpen, first);
            slowestOpenCpu = std::max(slowestOpenCpu, firstCpu);
            screen->hide();
            QApplication::processEvents();

            Timing later;
            for (int i = 0; i < 20; ++i) {
                timer.restart();
                ShowAndPaint(screen);
                later.ms.push_back(timer.nsecsElapsed() / 1e6);
                screen->hide();
                QApplication::processEvents();
            }

            ShowAndPaint(screen);
            QMap<QString, Timing> mine;
            int boxes = 0;
            for (int i = 0; i < clicks; ++i) {
                const std::vector<Control> controls = Controls(screen);
                if (controls.empty())
                    break;
                const Control& control = controls[pick() % controls.size()];
                boxCame = false;
                const double clickCpu = CpuMs();
                timer.restart();
                if (control.item >= 0) {
                    auto* list = static_cast<PickList*>(control.widget);
                    QTest::mouseClick(list, Qt::LeftButton, {}, list->itemRect(control.item).center());
                } else {
                    QTest::mouseClick(control.widget, Qt::LeftButton);
                }
                screen->repaint();
                QApplication::processEvents();
                const double ms = timer.nsecsElapsed() / 1e6;
                const double cpu = CpuMs() - clickCpu;
                if (boxCame) {
                    ++boxes;
                    continue;
                }
                Timing& timing = mine[control.widget->objectName()];
                timing.ms.push_back(ms);
                timing.cpu.push_back(cpu);
            }
            screen->hide();
            QApplication::processEvents();

            QString slowestName;
            double slowest = 0;
            for (auto it = mine.cbegin(); it != mine.cend(); ++it) {
                byControl[QStringLiteral("%1 %2").arg(topic.className, it.key())] = it.value();
                if (it.value().slowestCpu() > slowest) {
                    slowest = it.value().slowestCpu();
                    slowestName = it.key();
                }
            }
            std::printf("%-8s %9.1f (%5.1f) %8.1f %10.1f/%5.1f %8d %9lld %11.2f  %s%s\n", topic.className, first, made,
                        firstCpu, later.median(),
                        later.slowest(), clicks - boxes, static_cast<long long>(mine.size()), slowest,
                        qPrintable(slowestName),
                        boxes ? qPrintable(QStringLiteral(" (%1 clicks brought a box, left out)").arg(boxes)) : "");
        }
    }

    std::vector<std::pair<double, QString>> ranked;
    for (auto it = byControl.cbegin(); it != byControl.cend(); ++it)
        ranked.emplace_back(it.value().slowestCpu(), it.key());
    std::sort(ranked.rbegin(), ranked.rend());
    std::printf("\nslowest first opening: %.1f ms wall, %.1f ms cpu\n"
                "slowest controls by cpu (slowest cpu ms; wall ms median / slowest; clicks):\n",
                slowestOpen, slowestOpenCpu);
    for (size_t i = 0; i < std::min<size_t>(12, ranked.size()); ++i) {
        const Timing& t = byControl[ranked[i].second];
        std::printf("  %-24s %8.2f   %7.2f / %7.2f  %5zu\n", qPrintable(ranked[i].second), ranked[i].first, t.median(),
                    t.slowest(), t.ms.size());
    }
    return 0;
}
