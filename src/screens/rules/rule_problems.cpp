// TForm8 problem half: the three generators, the packing and the judge.
#include "screens/rules/rule_problems.h"

#include "services/draw_rules.h"

namespace {

// A two-digit number whose ones digit is 1 to 8 and whose tens digit is drawn
// from tensRange values starting at lowestTens.
int TwoDigitNumber(RandomSource& random, int tensRange, int lowestTens)
{
    const int tens = random.rnd(tensRange) + lowestTens;
    const int ones = LastDigit(random);
    return 10 * tens + ones;
}

QString N(int value)
{
    return QString::number(value);
}

// Near 100: whether the number near 100 stands on the left (m x n).
bool NearHundredOnLeft(int variant)
{
    return variant <= 2 || variant == 6 || variant == 7;
}

bool NearHundredMinus(int variant)
{
    return variant <= 5;
}

// The expression as the problem shows it, without " = ?".
QString ShownExpression(const RuleProblem& p)
{
    switch (p.subTopic) {
    case 1:
        return p.order <= 4 ? N(p.other) + " + " + N(p.first) + " + " + N(p.second)
                            : N(p.first) + " + " + N(p.other) + " + " + N(p.second);
    case 2:
        return p.order <= 4 ? N(p.first) + " x " + N(p.other) + " x " + N(p.second)
                            : N(p.other) + " x " + N(p.first) + " x " + N(p.second);
    default:
        break;
    }
    if (p.nearHundred()) {
        const int m = p.first;
        const int n = p.other;
        return NearHundredOnLeft(p.variant) ? N(m) + " x " + N(n) : N(n) + " x " + N(m);
    }
    const QString a = N(p.first);
    const QString b = N(p.second);
    const QString k = N(p.third);
    switch (p.variant) {
    case 0:
        return k + " x " + a + " + " + k + " x " + b;
    case 1:
        return k + " x " + a + " + " + b + " x " + k;
    case 2:
        return a + " x " + k + " + " + k + " x " + b;
    case 3:
        return a + " x " + k + " + " + b + " x " + k;
    case 4:
    case 5:
        return k + " x " + a + " - " + k + " x " + b;
    default:
        return k + " x " + a + " - " + b + " x " + k;
    }
}

QString QuestionLine(const RuleProblem& p)
{
    if (p.nearHundred())
        return NearHundredMinus(p.variant) ? QStringLiteral("□を (○ - △) の形にして計算する時、")
                                           : QStringLiteral("□を (○ + △) の形にして計算する時、");
    return p.variant <= 3 ? QStringLiteral("(□ + ○) x △ の形にして計算する時、")
                          : QStringLiteral("(□ - ○) x △ の形にして計算する時、");
}

QString ProblemText(const RuleProblem& p)
{
    const QString shown = ShownExpression(p) + " = ?\n\n";
    if (p.subTopic == 3)
        return shown + QuestionLine(p) + QStringLiteral("\n□、○、△の数は？");
    return shown + QStringLiteral("先に計算する２つの数は？");
}
} // namespace

qint64 PackNextRuleNumber(qint64 packed, int number)
{
    return packed * 1000 + number;
}

qint64 PackRuleNumbers(std::initializer_list<int> numbers)
{
    qint64 packed = 0;
    for (int number : numbers)
        packed = PackNextRuleNumber(packed, number);
    return packed;
}

namespace {
// A problem of the first two sub-topics: the pair to work out first, the
// third number, and the order they are shown in, drawn last.
RuleProblem PairProblem(int subTopic, int first, int second, int other, RandomSource& random)
{
    RuleProblem problem;
    problem.subTopic = subTopic;
    problem.first = first;
    problem.second = second;
    problem.other = other;
    problem.answer = PackRuleNumbers({first, second});
    problem.order = random.rnd(9);
    problem.text = ProblemText(problem);
    return problem;
}
} // namespace

RuleProblem MakeSumPairProblem(RandomSource& random)
{
    // P and Q add up to the multiple of ten T; R makes a multiple of ten with
    // neither of them, so the pair to add first is unique.
    struct Sum {
        int t; // P + Q
        int p;
    };
    const int drawnT = 10 * (random.rnd(8) + 2);
    const Sum sum = DrawUntil([](const Sum& c) { return c.p < c.t; },
                              [&] { return Sum{drawnT, TwoDigitNumber(random, 9, 0)}; },
                              [](const Sum&) { return Sum{100, 24}; });
    struct Numbers {
        int p;
        int q;
        int r;
    };
    // When no R passed, the last one stands unless it makes a multiple of ten
    // with P or Q; then a fixed problem takes over.
    const Numbers n = DrawUntil(
        [](const Numbers& c) { return c.r != c.p && c.r != c.q && (c.p + c.r) % 10 != 0 && (c.q + c.r) % 10 != 0; },
        [&] { return Numbers{sum.p, sum.t - sum.p, TwoDigitNumber(random, 8, 1)}; },
        [](const Numbers& last) {
            return (last.p + last.r) % 10 == 0 || (last.q + last.r) % 10 == 0 ? Numbers{87, 13, 25} : last;
        });
    return PairProblem(1, n.p, n.q, n.r, random);
}

RuleProblem MakeProductPairProblem(RandomSource& random)
{
    // G x D is the multiple of ten M. E ends in 1, 3 or 7, so E x G is odd and
    // E x D is a multiple of ten only when D is; D = 10 (M = 50, G = 5) is
    // therefore refused, or naming E and D would be right as well.
    struct Product {
        int m; // G x D
        int g;
    };
    const int drawnM = 10 * (random.rnd(9) + 1);
    const Product product = DrawUntil(
        [](const Product& c) { return c.g < c.m && c.m % c.g == 0 && c.m / c.g != 10; },
        [&] { return Product{drawnM, 5 * (2 * random.rnd(4) + 1)}; }, [](const Product&) { return Product{100, 25}; });
    const int g = product.g;
    const int d = product.m / g;
    const int e = DrawUntil([&](int c) { return c != g && c != d && c % 10 != 5; },
                            [&] {
                                const int tens = LastDigit(random);
                                return 10 * tens + 2 * random.rnd(4) + 1;
                            },
                            KeepLastDraw);

    return PairProblem(2, g, d, e, random);
}

RuleProblem MakeDistributiveProblem(RandomSource& random)
{
    RuleProblem problem;
    problem.subTopic = 3;
    problem.order = random.rnd(7);
    if (problem.order <= 3) {
        // A factor m near 100 becomes 100 - (100 - m) or 100 + (m - 100).
        problem.variant = random.rnd(9);
        problem.other = TwoDigitNumber(random, 7, 1);
        const bool minus = NearHundredMinus(problem.variant);
        const int m = minus ? 95 + random.rnd(4) : 101 + random.rnd(4);
        problem.first = m;
        problem.second = 100;
        problem.third = minus ? 100 - m : m - 100;
    } else {
        problem.variant = random.rnd(7);
        int a = 0;
        int b = 0;
        int k = 0;
        if (problem.variant <= 3) {
            // k x a + k x b = (a + b) x k with a + b the multiple of ten S.
            k = 4 + random.rnd(5);
            struct Sum {
                int s; // a + b
                int b;
            };
            const int drawnS = 10 * (random.rnd(8) + 2);
            // The last B stands when it is below S (only S = 2B made it fail).
            const Sum sum = DrawUntil([](const Sum& c) { return c.b < c.s && c.s != 2 * c.b; },
                                      [&] { return Sum{drawnS, TwoDigitNumber(random, 8, 1)}; },
                                      [](const Sum& last) { return last.b >= last.s ? Sum{100, 16} : last; });
            const int s = sum.s;
            b = sum.b;
            a = s - b;
        } else {
            // k x A - k x B = (A - B) x k.
            k = 5 + random.rnd(94);
            if (problem.variant <= 5) {
                // A and B share their ones digit, so A - B is a multiple of ten.
                struct Difference {
                    int a;
                    int b;
                };
                const Difference difference = DrawUntil(
                    [](const Difference& c) { return c.a > c.b; },
                    [&] {
                        const int ones = LastDigit(random);
                        const int drawnA = 10 * (random.rnd(7) + 2) + ones;
                        return Difference{drawnA, 10 * (random.rnd(7) + 1) + ones};
                    },
                    [](const Difference&) { return Difference{67, 17}; });
                a = difference.a;
                b = difference.b;
            } else {
                const int x = LastDigit(random);
                const int y = LastDigit(random);
                a = x + y;
                b = y;
            }
        }
        problem.first = a;
        problem.second = b;
        problem.third = k;
    }
    problem.answer = PackRuleNumbers({problem.first, problem.second, problem.third});
    problem.text = ProblemText(problem);
    return problem;
}

QString RuleWorkedLine(const RuleProblem& p)
{
    const QString shown = ShownExpression(p) + " = ";
    switch (p.subTopic) {
    case 1:
        return p.order <= 4 ? shown + N(p.other) + " + ( " + N(p.first) + " + " + N(p.second) + " )"
                            : shown + "( " + N(p.first) + " + " + N(p.second) + " ) +  " + N(p.other);
    case 2:
        return p.order <= 4 ? shown + "( " + N(p.first) + " x  " + N(p.second) + " ) x " + N(p.other)
                            : shown + N(p.other) + " x ( " + N(p.first) + " x  " + N(p.second) + " )";
    default:
        break;
    }
    if (p.nearHundred()) {
        const QString bracket =
            (NearHundredMinus(p.variant) ? QStringLiteral("( 100 - ") : QStringLiteral("( 100 + ")) + N(p.third) + " )";
        return NearHundredOnLeft(p.variant) ? shown + bracket + " x " + N(p.other)
                                            : shown + N(p.other) + " x " + bracket;
    }
    const QString sign = p.variant <= 3 ? QStringLiteral(" + ") : QStringLiteral(" - ");
    return shown + "( " + N(p.first) + sign + N(p.second) + " ) x " + N(p.third);
}

RuleVerdict JudgeRuleAnswer(const RuleProblem& problem, qint64 entered)
{
    return {entered == problem.answer, RuleWorkedLine(problem)};
}
