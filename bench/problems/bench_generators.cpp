// Generators' worst cases: times every problem generator of the program, with
// the program's own random sequence and with stuck sources (every draw the
// lowest value, or every draw the highest) that make the generators' checks
// fail again and again, so their retry bounds are reached. Prints, for each
// generator and source, the draws per problem (the most seen) and the time per
// problem (median, 99th percentile and slowest) in microseconds. The slowest
// of a single call also catches the machine's own hiccups (another process
// taking the core); the percentile shows what the generator itself costs.
// The fraction generators have a benchmark of their own (bench_fractions).
// Usage: bench_generators [problems per generator and source]  (default 2000)
#include "screens/approx/approx_problems.h"
#include "screens/division/division_problems.h"
#include "screens/decimals/multiplication_drill_problems.h"
#include "screens/decimals/multiplication_problems.h"
#include "screens/decimals/place_value_problems.h"
#include "screens/decimals/ten_times_problems.h"
#include "screens/fraction_decimal/fraction_decimal_problems.h"
#include "screens/ratio/percentage_drill_problems.h"
#include "screens/ratio/percentage_problems.h"
#include "screens/rules/rule_problems.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
// Counts the draws, and in stuck mode answers every draw the same way.
class CountingSource : public RandomSource
{
public:
    enum Mode { Sequence, Lowest, Highest };
    explicit CountingSource(Mode mode) : mode_(mode) {}

    void reseedFromClock() override
    {
        // Reseeding from the clock would make runs differ; the sequence
        // goes on instead.
    }
    int rnd(int n) override
    {
        ++draws;
        if (n < 1)
            return 0;
        switch (mode_) {
        case Lowest: return 0;
        case Highest: return n - 1;
        case Sequence: break;
        }
        return RandomSource::rnd(n);
    }

    qint64 draws = 0;

private:
    Mode mode_;
};

struct Generator {
    const char* name;
    std::function<void(RandomSource&)> make;
};

// Keeps the result alive so the call is not optimised away.
template <class T>
void Keep(const T& value)
{
    asm volatile("" : : "g"(&value) : "memory");
}

template <auto Make>
void Call(RandomSource& random)
{
    Keep(Make(random));
}

const std::vector<Generator>& Generators()
{
    static const std::vector<Generator> all = {
        {"MakePlaceValueProblem", Call<MakePlaceValueProblem>},
        {"MakeTimesProblem", Call<MakeTimesProblem>},
        {"MakeTenthProblem", Call<MakeTenthProblem>},
        {"MakeMultiplicationProblem(1)", [](RandomSource& r) { Keep(MakeMultiplicationProblem(1, r)); }},
        {"MakeMultiplicationProblem(2)", [](RandomSource& r) { Keep(MakeMultiplicationProblem(2, r)); }},
        {"MakeDrillProduct(1)", [](RandomSource& r) { Keep(MakeDrillProduct(1, r)); }},
        {"MakeDrillProduct(2)", [](RandomSource& r) { Keep(MakeDrillProduct(2, r)); }},
        {"MakeDivisionProblem(1..7)",
         [](RandomSource& r) {
             for (int subTopic = 1; subTopic <= 7; ++subTopic)
                 Keep(MakeDivisionProblem(subTopic, r));
         }},
        {"MakeDrillDivisionProblem(1..7)",
         [](RandomSource& r) {
             for (int subTopic = 1; subTopic <= 7; ++subTopic)
                 Keep(MakeDrillDivisionProblem(subTopic, r));
         }},
        {"MakeSumPairProblem", Call<MakeSumPairProblem>},
        {"MakeProductPairProblem", Call<MakeProductPairProblem>},
        {"MakeDistributiveProblem", Call<MakeDistributiveProblem>},
        {"MakeApproxSumProblem", Call<MakeApproxSumProblem>},
        {"MakeApproxDifferenceProblem", Call<MakeApproxDifferenceProblem>},
        {"MakeRatioNotationProblem", Call<MakeRatioNotationProblem>},
        {"MakePercentScreenProblem(1)", [](RandomSource& r) { Keep(MakePercentScreenProblem(r, 1)); }},
        {"MakePercentScreenProblem(2)", [](RandomSource& r) { Keep(MakePercentScreenProblem(r, 2)); }},
        {"MakePercentScreenProblem(3)", [](RandomSource& r) { Keep(MakePercentScreenProblem(r, 3)); }},
        {"MakePercentDrillProblem(1..4)",
         [](RandomSource& r) {
             for (int item = 1; item <= kPercentDrillMix; ++item)
                 Keep(MakePercentDrillProblem(r, item));
         }},
        {"MakeFractionToDecimalProblem", Call<MakeFractionToDecimalProblem>},
        {"MakeRoundedDecimalProblem", Call<MakeRoundedDecimalProblem>},
        {"MakeDecimalToFractionProblem", Call<MakeDecimalToFractionProblem>},
    };
    return all;
}
} // namespace

int main(int argc, char* argv[])
{
    const int problems = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
    const struct {
        CountingSource::Mode mode;
        const char* name;
    } sources[] = {{CountingSource::Sequence, "sequence"},
                   {CountingSource::Lowest, "all lowest"},
                   {CountingSource::Highest, "all highest"}};

    std::printf("%-32s %-12s %10s %10s %10s %11s\n", "generator", "source", "max draws", "median us", "p99 us",
                "slowest us");
    double slowest = 0;
    const char* slowestName = "";
    for (const Generator& generator : Generators()) {
        for (const auto& source : sources) {
            CountingSource random(source.mode);
            std::vector<double> times;
            times.reserve(problems);
            qint64 maxDraws = 0;
            // The stuck sources give the same problem every time: fewer runs tell all.
            const int runs = source.mode == CountingSource::Sequence ? problems : std::min(problems, 50);
            for (int i = 0; i < runs; ++i) {
                const qint64 before = random.draws;
                QElapsedTimer timer;
                timer.start();
                generator.make(random);
                times.push_back(timer.nsecsElapsed() / 1000.0);
                maxDraws = std::max(maxDraws, random.draws - before);
            }
            std::sort(times.begin(), times.end());
            const double median = times[times.size() / 2];
            const double p99 = times[std::min(times.size() - 1, times.size() * 99 / 100)];
            if (times.back() > slowest) {
                slowest = times.back();
                slowestName = generator.name;
            }
            std::printf("%-32s %-12s %10lld %10.1f %10.1f %11.1f\n", generator.name, source.name,
                        static_cast<long long>(maxDraws), median, p99, times.back());
        }
    }
    std::printf("slowest problem: %.1f us (%s)\n", slowest, slowestName);
    return 0;
}
