// TForm17 problem half: the three generators and the judge.
#include "screens/fraction_decimal/fraction_decimal_problems.h"

#include "services/draw_rules.h"

namespace {
// What a fraction generator draws at once: a numerator n (or the decimal t
// that n is made from), a denominator d, and r, a remainder it may test.
struct Fraction {
    int n = 0;
    int d = 0;
    int r = 0;
};

const QString kAsked = QStringLiteral("= ?");

QString Number(int n)
{
    return QString::number(n);
}

// The question and answer of a fraction put up to be written as a decimal.
void ShowFraction(ConversionProblem& p, const QString& answerText)
{
    p.question = {QString(), QString(), Number(p.numerator), Number(p.denominator), kAsked};
    p.solved = p.question;
    p.solved.right = QStringLiteral("= ") + answerText;
}
} // namespace

qint64 PackConversionFraction(int whole, int denominator, int numerator)
{
    return qint64(whole) * 10000000 + qint64(denominator) * 1000 + numerator;
}

ConversionProblem MakeFractionToDecimalProblem(RandomSource& random)
{
    ConversionProblem p;
    p.subTopic = 2;
    p.places = random.rnd(7) / 4 + 1;

    // The fraction is drawn as d and the decimal t it is to be, in tenths
    // or hundredths: n = d × t ÷ 10 or ÷ 100, so t must make that whole.
    int d = 0;
    if (p.places == 1) {
        // 0.1 and tenths are left out: n/10 would only copy the digits.
        const Fraction drawn = DrawUntil(
            [](const Fraction& c) { return c.d * c.n % 10 == 0 && c.n != 1 && c.d != 10; },
            [&] {
                const int t = random.rnd(18) + 1;
                return Fraction{t, random.rnd(24) + 1};
            },
            [](const Fraction&) { return Fraction{6, 5}; });
        const int t = drawn.n;
        d = drawn.d;
        p.numerator = d * t / 10;
        p.value = DecimalValue::fromQuotient(t, 10);
        p.answer = qint64(t) * 100;
    } else {
        // Hundredths whose last digit is 1 to 8.
        const Fraction drawn = DrawUntil(
            [](const Fraction& c) { return c.d * c.n % 100 == 0 && c.d != 10; },
            [&] {
                const int tenths = random.rnd(18) + 1;
                const int hundredths = LastDigit(random);
                const int t = 10 * tenths + hundredths;
                return Fraction{t, random.rnd(24) + 1};
            },
            [](const Fraction&) { return Fraction{75, 4}; });
        const int t = drawn.n;
        d = drawn.d;
        p.numerator = d * t / 100;
        p.value = DecimalValue::fromQuotient(t, 100);
        p.answer = qint64(t) * 10;
    }
    p.denominator = d;
    p.instruction = QStringLiteral("次の分数を小数で表す。");
    ShowFraction(p, FormatDecimal(p.value, p.places));
    return p;
}

ConversionProblem MakeRoundedDecimalProblem(RandomSource& random)
{
    ConversionProblem p;
    p.subTopic = 3;
    p.places = 2;

    // A last draw with a remainder of 10, 20, ... still does not end within
    // three places and stands; only a fraction that ends gives way.
    const Fraction drawn = DrawUntil(
        [](const Fraction& c) { return c.r % 10 != 0; },
        [&] {
            const int n = random.rnd(18) + 1;
            const int d = random.rnd(18) + 1;
            return Fraction{n, d, n * 1000 % d};
        },
        [](const Fraction& last) { return last.r == 0 ? Fraction{5, 6} : last; });
    const int n = drawn.n;
    const int d = drawn.d;
    p.numerator = n;
    p.denominator = d;
    // Hundredths, rounded half up on the thousandths digit (2/3: 666 gives 67).
    const int hundredths = (n * 1000 / d + 5) / 10;
    p.answer = qint64(hundredths) * 10;
    p.value = DecimalValue::fromQuotient(p.answer, 1000);
    p.instruction = QStringLiteral("次の分数を 小数第二位までの がい数で表す。");
    ShowFraction(p, FormatDecimal(p.value, 2));
    return p;
}

ConversionProblem MakeDecimalToFractionProblem(RandomSource& random)
{
    ConversionProblem p;
    p.subTopic = 4;
    p.places = random.rnd(8) / 3 + 1;

    // The decimal's digits q: drawn again while they end in 0 (or, with one
    // place, make 1.0), at most 10 or 100 times; then the last draw stands.
    int q = 0;
    if (p.places == 1) {
        p.denominator = 10;
        q = DrawUntil([](int digits) { return digits != 10; }, [&] { return random.rnd(18) + 1; }, KeepLastDraw, 10);
    } else if (p.places == 2) {
        p.denominator = 100;
        q = DrawUntil([](int digits) { return digits % 10 != 0; }, [&] { return random.rnd(198) + 1; },
                      KeepLastDraw, 100);
    } else {
        p.denominator = 1000;
        q = DrawUntil([](int digits) { return digits % 10 != 0; }, [&] { return random.rnd(1998) + 1; },
                      KeepLastDraw, 10);
    }
    p.value = DecimalValue::fromQuotient(q, p.denominator);
    p.whole = q / p.denominator;
    p.numerator = q % p.denominator;
    p.answer = PackConversionFraction(p.whole, p.denominator, p.numerator);

    p.instruction = QStringLiteral("次の小数を分数で表す。（仮分数は帯分数に）");
    const QString asked = QStringLiteral("?");
    p.question = {FormatDecimal(p.value, p.places) + QStringLiteral("  = "), asked, asked, asked, QString()};
    p.solved = p.question;
    p.solved.whole = p.whole == 0 ? QString() : Number(p.whole);
    p.solved.numerator = Number(p.numerator);
    p.solved.denominator = Number(p.denominator);
    return p;
}

bool JudgeConversionAnswer(const ConversionProblem& problem, qint64 entry)
{
    return entry == problem.answer;
}
