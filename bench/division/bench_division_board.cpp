// Benchmark: the time of each step-button press and each pick on the
// long-division board of TForm6, over many problems of every sub-topic (and so
// every kind), study mode and test mode. Every click must feel instant: the
// worst press must stay well under 5 ms.
//
// The clicks go through the real widgets' signals, as a child's clicks do,
// and each is timed until its handler returns (layout and label updates
// included; painting happens later in the event loop and is not counted).
#include "screens/division/division_screen.h"
#include "services/sound_cue.h"
#include "toolkit/mode_button.h"
#include "toolkit/pick_list.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {
// The CPU time of this thread: on a busy machine the wall time also counts
// the time other programs had the processor.
double ThreadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

struct Timings {
    std::vector<double> wall;
    std::vector<double> cpu;
    static void print(const char* what, std::vector<double>& ms)
    {
        std::sort(ms.begin(), ms.end());
        if (ms.empty())
            return;
        std::printf("%-34s %7zu clicks  median %.3f ms  p99 %.3f ms  worst %.3f ms\n", what, ms.size(),
                    ms[ms.size() / 2], ms[ms.size() * 99 / 100], ms.back());
    }
    void print(const char* what)
    {
        print((QByteArray(what) + " wall").constData(), wall);
        print((QByteArray(what) + " cpu").constData(), cpu);
    }
};

template <class F>
void Timed(Timings& timings, F f)
{
    QElapsedTimer t;
    const double cpu = ThreadCpuMs();
    t.start();
    f();
    timings.wall.push_back(t.nsecsElapsed() / 1e6);
    timings.cpu.push_back(ThreadCpuMs() - cpu);
}

PickList* List(TForm6& screen, const char* name)
{
    return screen.findChild<PickList*>(QString::fromLatin1(name));
}

QPushButton* Button(TForm6& screen, const char* name)
{
    return screen.findChild<QPushButton*>(QString::fromLatin1(name));
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int perSubTopic = argc > 1 ? std::atoi(argv[1]) : 300;
    TForm6 screen;
    screen.show();
    QApplication::processEvents();
    Timings steps, picks;

    for (int subTopic = 1; subTopic <= 7; ++subTopic) {
        emit List(screen, "ComboBox1")->picked(subTopic - 1);
        for (int n = 0; n < perSubTopic; ++n) {
            Button(screen, "CuteButton4")->click();
            while (Button(screen, "CuteButton5")->isEnabled())
                Timed(steps, [&] { Button(screen, "CuteButton5")->click(); });
            QApplication::processEvents();
        }
        // Test mode: the right answer, pick by pick.
        Button(screen, "CuteButton3")->click();
        for (int n = 0; n < perSubTopic; ++n) {
            Button(screen, "CuteButton4")->click();
            const DivisionProblem& p = screen.problem();
            const DivisionLayout layout = DivisionBoardLayout(p);
            QList<int> w;
            for (QChar c : layout.columnText)
                if (c.isDigit())
                    w << c.digitValue();
            QList<qint64> numbers;
            if (p.zeroMiddle) {
                const LongDivisionRows early = WorkLongDivision(w, p.d, layout.firstQuotientPosition);
                numbers << layout.rowNumbers[0] << early.numbers.at(1) << w.at(layout.firstQuotientPosition + 2)
                        << layout.rowNumbers[2] << layout.rowNumbers[3];
            } else {
                for (int i = 0; i < layout.rowCount; ++i)
                    numbers << layout.rowNumbers[i];
            }
            int nextChar = 0, nextNumber = 0;
            for (int guard = 0; guard < 60 && !screen.entry().judged(); ++guard) {
                switch (screen.entry().lists()) {
                case EntryLists::Quotient: {
                    const QChar c = layout.quotientText.at(nextChar++);
                    Timed(picks, [&] { emit List(screen, "ComboBox6")->picked(c == u'.' ? 10 : c.digitValue()); });
                    break;
                }
                case EntryLists::Number: {
                    const qint64 v = numbers.at(nextNumber++);
                    Timed(picks, [&] { emit List(screen, "ComboBox5")->picked(int(v / 100)); });
                    Timed(picks, [&] { emit List(screen, "ComboBox4")->picked(int(v / 10 % 10)); });
                    Timed(picks, [&] { emit List(screen, "ComboBox3")->picked(int(v % 10)); });
                    break;
                }
                case EntryLists::Places:
                    Timed(picks, [&] { emit List(screen, "ComboBox2")->picked(p.subTopic >= 5 && nextChar == 0 ? 0 : 1); });
                    break;
                case EntryLists::RoundedAnswer:
                    Timed(picks, [&] { emit List(screen, "ComboBox3")->picked(p.q % 10); });
                    Timed(picks, [&] { emit List(screen, "ComboBox2")->picked(1); });
                    break;
                case EntryLists::None:
                    break;
                }
            }
            QApplication::processEvents();
        }
        Button(screen, "CuteButton3")->click();
    }
    steps.print("step button (study)");
    picks.print("list pick (test)");
    return 0;
}
