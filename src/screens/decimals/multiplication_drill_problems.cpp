// TForm5 problem half: draws, places and the judge of the multiplication drill.
#include "screens/decimals/multiplication_drill_problems.h"

namespace {
// Sub-topic 1: a decimal with one place times a whole number.
void DrawDecimalTimesWhole(DrillProduct& p, RandomSource& random)
{
    static_cast<DecimalProduct&>(p) = MakeDecimalTimesWhole(p.form, random);
    // The product has one place, so the digits' product times 1000 is in ten-thousandths. For
    // example, 7.3 × 12 gives 73 × 12 = 876, and ×1000 gives 876000, which is 87.6.
    p.expected = qint64(p.multiplicandDigits()) * p.m * 1000;
}

// Sub-topic 2: a decimal times a decimal.
void DrawDecimalTimesDecimal(DrillProduct& p, RandomSource& random)
{
    const int r = p.form;
    static_cast<ProductDigits&>(p) = DrawDecimalTimesDecimalDigits(r, random);
    // The product of the digits alone. The form then sets the places, and the scale factor is the
    // power of ten that brings the product to four places.
    const qint64 digits = qint64(p.multiplicandDigits()) * p.m;
    if (r == 8) {
        p.multiplicand = TwoPlaceMultiplicand(p);
        p.multiplicandPlaces = 2;
    } else {
        p.multiplicand = OnePlaceMultiplicand(p);
        p.multiplicandPlaces = 1;
    }
    // Forms 0 to 2 use a one-place multiplier, giving a two-place product. For example, 7.3 × 1.2
    // gives 876 × 100 = 87600, which is 8.76.
    if (r <= 2) {
        p.multiplier = DecimalValue::fromQuotient(p.m, 10);
        p.multiplierPlaces = 1;
        p.productPlaces = 2;
        p.expected = digits * 100;
    } else if (r <= 5) {
        p.multiplier = DecimalValue::fromQuotient(p.m, 100);
        p.multiplierPlaces = 2;
        p.productPlaces = 3;
        p.expected = digits * 10;
    } else if (r <= 7) {
        p.multiplier = DecimalValue::fromQuotient(p.m, 1000);
        p.multiplierPlaces = 3;
        p.productPlaces = 4;
        p.expected = digits;
    } else {
        p.multiplier = DecimalValue::fromQuotient(p.m, 100);
        p.multiplierPlaces = 2;
        p.productPlaces = 4;
        p.expected = digits;
    }
}
} // namespace

QString DrillProduct::text() const
{
    return FormatDecimal(multiplicand, multiplicandPlaces) + QStringLiteral(" x ")
        + FormatDecimal(multiplier, multiplierPlaces);
}

DrillProduct MakeDrillProduct(int subTopic, RandomSource& random)
{
    DrillProduct p;
    // The form is drawn before the sub-topic's digits, so it is the first draw after the reseed.
    p.form = random.rnd(9);
    if (subTopic == 2)
        DrawDecimalTimesDecimal(p, random);
    else
        DrawDecimalTimesWhole(p, random);
    // The product is computed again from the two factors, for both sub-topics, and is shown in the
    // record; judging compares only the integer expected.
    p.product = p.multiplicand * p.multiplier;
    return p;
}

int AnswerPlaces(qint64 scaledAnswer)
{
    int zeros = 0;
    // Stops after three zeros, so the answer always keeps at least one place, even for 0.
    while (zeros < 3 && scaledAnswer % 10 == 0) {
        scaledAnswer /= 10;
        ++zeros;
    }
    return kDrillProductDecimalPlaces - zeros;
}

DrillJudgement JudgeMultiplicationDrill(const DrillProduct& problem, qint64 childScaled)
{
    DrillJudgement judgement;
    // Judged on the scaled integers; the DecimalValue below only formats the child's answer for
    // the record.
    judgement.right = childScaled == problem.expected;
    const DecimalValue child = DecimalValue::fromQuotient(childScaled, 10000);
    const QString blank = QStringLiteral(" ");
    judgement.record.MND = blank + problem.text();
    judgement.record.KAI = blank + FormatDecimal(problem.product, problem.productPlaces);
    judgement.record.KOT = blank + FormatDecimal(child, AnswerPlaces(childScaled));
    return judgement;
}
