// TForm3 problem half: the two generators and the judge.
#include "screens/decimals/ten_times_problems.h"

#include "services/decimal_value.h"
#include "services/draw_rules.h"

namespace {
// Operand n / 10^places: a real value, or the whole value n with no places.
DecimalValue OperandFrom(qint64 n, int places)
{
    // For places 0 the operand is built as the whole number n; otherwise it is n over 10^places.
    // For example, n = 435 with places 2 gives 4.35.
    return places == 0 ? DecimalValue::fromWhole(qint32(n)) : DecimalValue::fromQuotient(n, PowerOfTen(places));
}

// The operand is written with exactly operandPlaces places, and the ending is chosen from multiply
// and factor. For example, 2.35 with factor 10 and multiply set gives "2.35 の 10倍は？".
QString ProblemText(const TenTimesProblem& p)
{
    QString suffix;
    if (p.multiply)
        suffix = p.factor == 10 ? QStringLiteral(" の 10倍は？") : QStringLiteral(" の 100倍は？");
    else
        suffix = p.factor == 10 ? QStringLiteral(" の 1/10 は？") : QStringLiteral(" の 1/100 は？");
    return FormatDecimal(p.operand, p.operandPlaces) + suffix;
}
} // namespace

TenTimesProblem MakeTimesProblem(RandomSource& random)
{
    TenTimesProblem p;
    p.multiply = true;
    // One draw picks the factor: draws up to 4 give 10, and higher draws give 100.
    p.factor = random.rnd(9) <= 4 ? 10 : 100;

    int whole = 0;
    // A second draw decides the whole part. For factor 10, draws below 3 keep it 0, draws 3 to 6
    // give a small one, and higher draws give a larger one. For factor 100, only draws of 5 or
    // more give a whole part.
    const int r = random.rnd(9);
    if (p.factor == 10) {
        if (r >= 3 && r <= 6)
            whole = 1 + random.rnd(8);
        else if (r >= 7)
            whole = 1 + random.rnd(98);
    } else if (r >= 5) {
        whole = 1 + random.rnd(8);
    }

    const int s = random.rnd(9);
    p.operandPlaces = s <= 3 ? 1 : (s <= 7 ? 2 : 3);
    qint64 n = whole;
    // The decimal digits are appended to the whole part, so n holds every digit of the operand as
    // one integer. For example, whole 4 with digits 3 and 5 gives n = 435, which is 4.35.
    for (int place = 1; place <= p.operandPlaces; ++place)
        n = n * 10 + (place == p.operandPlaces ? LastDigit(random) : InnerDigit(random));

    p.operand = OperandFrom(n, p.operandPlaces);
    p.text = ProblemText(p);
    p.answer = p.operand * DecimalValue::fromWhole(p.factor);

    // Multiplying by 10 moves the point one place right, by 100 two places;
    // the answer keeps the places that are left, and the lists count in
    // thousandths.
    const int shift = p.factor == 10 ? 1 : 2;
    p.answerPlaces = std::max(0, p.operandPlaces - shift);
    // The exponent 3 − operandPlaces + shift turns n into thousandths of the answer. For 4.35 ×
    // 10: n = 435 and the exponent is 3 − 2 + 1 = 2, giving 43500, which is 43.5 in thousandths.
    p.expected = n * PowerOfTen(3 - p.operandPlaces + shift);
    return p;
}

TenTimesProblem MakeTenthProblem(RandomSource& random)
{
    TenTimesProblem p;
    p.multiply = false;

    int whole = 0;
    const int r = random.rnd(9);
    if (r <= 3)
        whole = random.rnd(9);
    else if (r <= 7)
        whole = random.rnd(99);
    else
        whole = random.rnd(999);

    p.factor = random.rnd(9) <= 4 ? 10 : 100;
    qint64 n = whole;
    if (p.factor == 10) {
        const int s = random.rnd(9);
        if (s <= 3) {
            p.operandPlaces = 0;
        } else if (s <= 7) {
            p.operandPlaces = 1;
            n = whole * 10 + LastDigit(random);
        } else {
            p.operandPlaces = 2;
            const int d1 = InnerDigit(random);
            n = whole * 100 + d1 * 10 + LastDigit(random);
        }
    } else {
        const int t = random.rnd(9);
        if (t >= 4) {
            p.operandPlaces = 1;
            n = whole * 10 + LastDigit(random);
        } else {
            p.operandPlaces = 0;
        }
    }

    p.operand = OperandFrom(n, p.operandPlaces);
    p.text = ProblemText(p);
    p.answer = p.operand / DecimalValue::fromWhole(p.factor);

    const int shift = p.factor == 10 ? 1 : 2;
    p.answerPlaces = p.operandPlaces + shift;
    // For 23.1 ÷ 100: n = 231 and answerPlaces = 1 + 2 = 3, so expected = 231 × 1 = 231
    // thousandths, which is 0.231.
    p.expected = n * PowerOfTen(3 - p.answerPlaces);
    return p;
}

TenTimesVerdict JudgeTenTimesAnswer(const TenTimesProblem& problem, qint64 childScaled)
{
    // The answer is right only when the child's sum matches expected exactly. The answer text is
    // produced whether or not it matches.
    return {childScaled == problem.expected, FormatDecimal(problem.answer, problem.answerPlaces)};
}
