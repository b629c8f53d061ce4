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
#include <cstdio>
#include <random>

namespace {
bool boxCame = false;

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
    std::vector<double> ms;
    double slowest() const { return ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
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
    std::printf("%-8s %14s %16s %10s %9s %12s  %s\n", "screen", "first open ms", "later open ms", "clicks", "controls",
                "slowest ms", "slowest control");
    double slowestOpen = 0;
    for (const Chapter& chapter : Chapters()) {
        for (const TopicButton& topic : chapter.buttons) {
            if (!topic.make)
                continue;
            QElapsedTimer timer;
            timer.start();
            TopicScreen* screen = program.contents()->topicScreen(topic.number);
            ShowAndPaint(screen);
            const double first = timer.nsecsElapsed() / 1e6;
            slowestOpen = std::max(slowestOpen, first);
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
                if (boxCame) {
                    ++boxes;
                    continue;
                }
                mine[control.widget->objectName()].ms.push_back(ms);
            }
            screen->hide();
            QApplication::processEvents();

            QString slowestName;
            double slowest = 0;
            for (auto it = mine.cbegin(); it != mine.cend(); ++it) {
                byControl[QStringLiteral("%1 %2").arg(topic.className, it.key())] = it.value();
                if (it.value().slowest() > slowest) {
                    slowest = it.value().slowest();
                    slowestName = it.key();
                }
            }
            std::printf("%-8s %14.1f %10.1f/%5.1f %10d %9lld %12.2f  %s%s\n", topic.className, first, later.median(),
                        later.slowest(), clicks - boxes, static_cast<long long>(mine.size()), slowest,
                        qPrintable(slowestName),
                        boxes ? qPrintable(QStringLiteral(" (%1 clicks brought a box, left out)").arg(boxes)) : "");
        }
    }

    std::vector<std::pair<double, QString>> ranked;
    for (auto it = byControl.cbegin(); it != byControl.cend(); ++it)
        ranked.emplace_back(it.value().slowest(), it.key());
    std::sort(ranked.rbegin(), ranked.rend());
    std::printf("\nslowest first opening: %.1f ms\nslowest controls (slowest / median ms over their clicks):\n",
                slowestOpen);
    for (size_t i = 0; i < std::min<size_t>(10, ranked.size()); ++i)
        std::printf("  %-24s %8.2f / %6.2f  (%zu clicks)\n", qPrintable(ranked[i].second), ranked[i].first,
                    byControl[ranked[i].second].median(), byControl[ranked[i].second].ms.size());
    return 0;
}
