// The fraction screens' answer lists.
#include "screens/fractions/fraction_lists.h"

#include "toolkit/digit_lists.h"
#include "toolkit/pick_list.h"

#include <QColor>

namespace {
// Builds the row of answer lists used for fraction entry and reads the picks back as one entry.
// makeFractionLists creates a DigitLists of five digit lists plus the "◆" list and tints each
// digit list by its role. fractionEntry then turns the five picked digits into a whole part and
// two two-digit numbers.
const QColor kWholeColour{0xE1, 0xFE, 0xCF};
const QColor kDenominatorColour{0xFC, 0xF1, 0xC5};
const QColor kNumeratorColour{0xE0, 0xFE, 0xF9};

void Tint(PickList* list, const QColor& colour)
{
    list->setBackground(colour);
}
} // namespace

DigitLists* makeFractionLists(QWidget* parent, const QStringList& names, int top)
{
    auto* lists = new DigitLists(parent,
                                 {{names.at(0), 784, QStringLiteral("整"), QStringLiteral("整数")},
                                  {names.at(1), 808, QStringLiteral("分"), QStringLiteral("分母の十の位")},
                                  {names.at(2), 832, QStringLiteral("母"), QStringLiteral("分母の一の位")},
                                  {names.at(3), 856, QStringLiteral("分"), QStringLiteral("分子の十の位")},
                                  {names.at(4), 880, QStringLiteral("子"), QStringLiteral("分子の一の位")}},
                                 {names.at(5), 904, QString()}, top, {.width = 24});
    // The colours follow the list order given to DigitLists: index 0 is the whole part, 1 and 2
    // the denominator, 3 and 4 the numerator.
    const QColor colours[] = {kWholeColour, kDenominatorColour, kDenominatorColour, kNumeratorColour,
                              kNumeratorColour};
    for (int i = 0; i < 5; ++i)
        Tint(lists->place(i), colours[i]);
    return lists;
}

FractionEntry fractionEntry(const DigitLists& lists)
{
    // Each two-digit part is the tens digit times ten plus the ones digit, so picks 2, 0, 5, 1, 2
    // give whole 2, denominator 5 and numerator 12.
    return {lists.digit(0), 10 * lists.digit(1) + lists.digit(2), 10 * lists.digit(3) + lists.digit(4)};
}
