// TForm2 problem half: the generator, the number's text and the judge.
#include "screens/decimals/place_value_problems.h"

#include "services/draw_rules.h"

#include <tuple>
#include <utility>

namespace {
// The fixed decimal part that stands when a thousand draws gave 0.00.
constexpr int kFallbackTenths = 3;
constexpr int kFallbackHundredths = 5;

// Only counts above zero are written. For example, tens 0, ones 4, tenths 0 and hundredths 7 give
// "1 が 4 コ、0.01 が 7 コ、" followed by the question.
QString ComposeText(const PlaceValueProblem& p)
{
    const struct {
        int count;
        const char16_t* unit;
    } parts[] = {{p.tens, u"10 が "}, {p.ones, u"1 が "}, {p.tenths, u"0.1 が "}, {p.hundredths, u"0.01 が "}};
    QString text;
    for (const auto& part : parts) {
        if (part.count > 0)
            text += QString::fromUtf16(part.unit) + QString::number(part.count) + QStringLiteral(" コ、");
    }
    return text + QStringLiteral("\n 集まった数は？");
}
} // namespace

PlaceValueProblem MakePlaceValueProblem(RandomSource& random)
{
    PlaceValueProblem p;
    // rnd(9) gives 0 to 8, so five of the nine values choose the decompose form.
    p.selector = random.rnd(9);
    p.form = p.selector <= 4 ? PlaceValueForm::Decompose : PlaceValueForm::Compose;
    p.tens = random.rnd(9);
    p.ones = random.rnd(9);

    // The number must have a decimal part: draw its two decimal digits again
    // while both are 0.
    using Decimals = std::pair<int, int>; // tenths, hundredths
    std::tie(p.tenths, p.hundredths) = DrawUntil(
        [](const Decimals& d) { return d.first != 0 || d.second != 0; },
        [&] {
            // The tenths digit is drawn in its own statement, so it always comes out of the stream
            // before the hundredths.
            const int tenths = random.rnd(9);
            return Decimals{tenths, random.rnd(9)};
        },
        [](const Decimals&) { return Decimals{kFallbackTenths, kFallbackHundredths}; });

    // The number in hundredths: for digits 3, 2, 5 and 8, n is 3258 and number is 32.58.
    p.n = p.tens * 1000 + p.ones * 100 + p.tenths * 10 + p.hundredths;
    p.number = DecimalValue::fromQuotient(p.n, 100);
    if (p.form == PlaceValueForm::Decompose)
        p.text = FormatPlaceValue(p.number) + QStringLiteral(" は、10、1、0.1、0.01 が\nそれぞれ いくつずつ？");
    else
        p.text = ComposeText(p);
    return p;
}

QString FormatPlaceValue(const DecimalValue& number)
{
    // 40.7 gives 4070; its last digit is 0, so one place is used, scaled is 407, and the text is
    // "40.7". 0.05 gives 5 and two places; it is padded to "005" and becomes "0.05".
    const qint32 hundredths = (number * DecimalValue::fromWhole(100)).toWhole();
    const int places = hundredths % 10 == 0 ? 1 : 2;
    const qint32 scaled = places == 2 ? hundredths : (number * DecimalValue::fromWhole(10)).toWhole();
    QString digits = QString::number(scaled).rightJustified(places + 1, QLatin1Char('0'));
    digits.insert(digits.size() - places, QLatin1Char('.'));
    return digits;
}

// Right only when the weighted sum of the picks equals n. The answer shown is the number for the
// compose form and the four counts for the decompose form.
PlaceValueVerdict JudgePlaceValueAnswer(const PlaceValueProblem& problem, qint64 childAnswer)
{
    PlaceValueVerdict verdict;
    verdict.right = childAnswer == problem.n;
    if (problem.form == PlaceValueForm::Compose) {
        verdict.answerText = FormatPlaceValue(problem.number);
    } else {
        verdict.answerText = QStringLiteral("10 が %1 コ\n1 が %2 コ\n0.1 が %3 コ\n0.01 が %4 コ")
                                 .arg(problem.tens)
                                 .arg(problem.ones)
                                 .arg(problem.tenths)
                                 .arg(problem.hundredths);
    }
    return verdict;
}
