// Benchmark: the fraction screens' two costs a child could notice.
//
// 1. The worst-case generator time: every generator driven by draws that
//    never pass, so each of its retry loops runs its full 1000 draws before
//    the fixed problem or the last draw takes over.
// 2. The time of one "◆" on the fraction board (TForm13, test mode): the
//    click on the list, the entry step or the judgement, and the repaint.
// Prints the median and the 90th percentile in microseconds.
#include "screens/fractions/fraction_problems.h"
#include "screens/fractions/fraction_screen.h"
#include "services/draw_rules.h"
#include "services/sound_cue.h"
#include "toolkit/pick_list.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
// Gives the listed draws in order, starting over at the end.
class ListedRandom : public RandomSource
{
public:
    explicit ListedRandom(std::vector<int> draws) : draws_(std::move(draws)) {}
    int rnd(int) override
    {
        const int value = draws_[next_];
        next_ = (next_ + 1) % draws_.size();
        return value;
    }
    void reseedFromClock() override {}

private:
    std::vector<int> draws_;
    size_t next_ = 0;
};

std::vector<int> Repeat(std::vector<int> head, const std::vector<int>& row, int times)
{
    for (int i = 0; i < times; ++i)
        head.insert(head.end(), row.begin(), row.end());
    return head;
}

std::vector<int> Concat(std::vector<int> a, const std::vector<int>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

void Report(const char* what, std::vector<double> micros)
{
    std::sort(micros.begin(), micros.end());
    std::printf("%-44s median %8.1f us   p90 %8.1f us\n", what, micros[micros.size() / 2],
                micros[micros.size() * 9 / 10]);
}

void TimeGenerator(const char* what, const std::vector<int>& draws, FractionProblem (*make)(RandomSource&))
{
    std::vector<double> micros;
    for (int run = 0; run < 200; ++run) {
        ListedRandom random(draws);
        QElapsedTimer timer;
        timer.start();
        const FractionProblem p = make(random);
        micros.push_back(timer.nsecsElapsed() / 1000.0);
        if (p.D == 0)
            std::printf("no problem\n");
    }
    Report(what, micros);
}

void ClickItem(PickList* list, int index)
{
    QTest::mouseClick(list, Qt::LeftButton, {}, list->itemRect(index).center());
}

void TimeSubmit(TForm13& screen, int menuIndex, const char* what)
{
    ClickItem(screen.findChild<PickList*>(QStringLiteral("ComboBox1")), menuIndex);
    screen.findChild<QAbstractButton*>(QStringLiteral("CuteButton3"))->click();
    auto* next = screen.findChild<QAbstractButton*>(QStringLiteral("CuteButton4"));
    auto* submit = screen.findChild<PickList*>(QStringLiteral("ComboBox7"));
    auto* numerator = screen.findChild<PickList*>(QStringLiteral("ComboBox2"));
    std::vector<double> micros;
    for (int run = 0; run < 300; ++run) {
        if (!next->isEnabled()) // a step was asked for: start again from the menu
            ClickItem(screen.findChild<PickList*>(QStringLiteral("ComboBox1")), menuIndex),
                screen.findChild<QAbstractButton*>(QStringLiteral("CuteButton3"))->click();
        next->click();
        ClickItem(numerator, 1 + run % 8);
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        ClickItem(submit, 0);
        QApplication::processEvents();
        micros.push_back(timer.nsecsElapsed() / 1000.0);
    }
    Report(what, micros);
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int all = kDrawLimit;

    TimeGenerator("sub-topic 1, proper fractions never drawn", Repeat({0}, {0, 10, 10}, all), MakeFractionSumProblem);
    TimeGenerator("sub-topic 2, both retries exhausted",
                  Concat(Repeat({}, {4, 4}, all), Repeat({}, {0, 10, 10}, all)), MakeMixedSumProblem);
    TimeGenerator("sub-topic 3, N2 < N1 never drawn", Repeat({}, {0, 0, 9}, all), MakeFractionDifferenceProblem);
    TimeGenerator("sub-topic 4, both retries exhausted",
                  Concat(Repeat({0}, {0, 4}, all), Repeat({}, {0, 9, 9}, all)), MakeMixedDifferenceProblem);
    TimeGenerator("three fractions, pattern 1 fixed problem", Repeat({0}, {8, 3, 3, 3, 9, 9, 9}, all),
                  MakeThreeFractionProblem);
    TimeGenerator("three fractions, pattern 2 fixed problem + N3",
                  Concat(Repeat({1}, {0, 0, 5, 1, 1, 2}, all), Repeat({}, {9}, all)), MakeThreeFractionProblem);
    TimeGenerator("three fractions, pattern 3 fixed problem", Repeat({2}, {0, 0, 0, 0, 0, 0, 0}, all),
                  MakeThreeFractionProblem);

    TForm13 screen;
    screen.FormCreate();
    screen.show();
    QApplication::processEvents();
    TimeSubmit(screen, 0, "one ◆ judged (sub-topic 1)");
    TimeSubmit(screen, 4, "one ◆, step or judgement (three fractions)");
    return 0;
}
