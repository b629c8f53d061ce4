// TForm4 problem half: the generator, the texts and the judge.
#include "screens/decimals/multiplication_problems.h"

namespace {
// Sub-topic 1: a decimal with one place times a whole number of one or two digits.
void DrawDecimalTimesWhole(MultiplicationProblem& p, RandomSource& random)
{
    static_cast<DecimalProduct&>(p) = MakeDecimalTimesWhole(p.selector, random);
}

// Sub-topic 2: a decimal with one or two places times a decimal with two or three.
void DrawDecimalTimesDecimal(MultiplicationProblem& p, RandomSource& random)
{
    const int r = p.selector;
    const bool twoPlaceMultiplicand = r >= 6;
    const bool threePlaceMultiplier = (r >= 3 && r <= 5) || r == 8;
    static_cast<ProductDigits&>(p) = DrawDecimalTimesDecimalDigits(r, random);
    p.multiplicand = twoPlaceMultiplicand ? TwoPlaceMultiplicand(p) : OnePlaceMultiplicand(p);
    p.multiplicandPlaces = twoPlaceMultiplicand ? 2 : 1;
    p.multiplierPlaces = threePlaceMultiplier ? 3 : 2;
    p.multiplier = DecimalValue::fromQuotient(p.m, threePlaceMultiplier ? 1000 : 100);
}
} // namespace

QString MultiplicationProblem::multiplicandText() const
{
    return FormatDecimal(multiplicand, multiplicandPlaces);
}

QString MultiplicationProblem::multiplierText() const
{
    return subTopic == 1 ? QString::number(m) : FormatDecimal(multiplier, multiplierPlaces);
}

QString MultiplicationProblem::productText() const
{
    return FormatDecimal(product, productPlaces);
}

MultiplicationProblem MakeMultiplicationProblem(int subTopic, RandomSource& random)
{
    MultiplicationProblem p;
    p.subTopic = subTopic == 2 ? 2 : 1;
    p.selector = random.rnd(9);
    if (p.subTopic == 1)
        DrawDecimalTimesWhole(p, random);
    else
        DrawDecimalTimesDecimal(p, random);
    p.product = p.multiplicand * p.multiplier;
    p.productPlaces = p.multiplicandPlaces + p.multiplierPlaces;
    p.text = p.multiplicandText() + QStringLiteral(" x ") + p.multiplierText() + QStringLiteral(" = ?");
    return p;
}

MultiplicationVerdict JudgeMultiplicationAnswer(const MultiplicationProblem& problem, qint64 lastRow, int places)
{
    MultiplicationVerdict verdict;
    // The digits alone are not enough: 876 with two places is 8.76, not 87.6.
    verdict.right = lastRow == problem.digitProduct() && places == problem.productPlaces;
    verdict.childText = WriteWithPlaces(lastRow, places);
    QString line = problem.text;
    if (line.endsWith(QLatin1Char('?')))
        line.replace(line.size() - 1, 1, problem.productText());
    verdict.problemLine = line;
    return verdict;
}
