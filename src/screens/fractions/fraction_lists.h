// The answer lists both fraction screens share: one list for the whole part,
// two for the denominator and two for the numerator, each pair in its own
// colour, then "◆"; and the entry they add up to.
#pragma once

#include "screens/fractions/fraction_problems.h"

#include <QStringList>

class DigitLists;
class QWidget;

// names: the five lists left to right, then the "◆" list; lefts 784 to 904.
DigitLists* makeFractionLists(QWidget* parent, const QStringList& names, int top);

// Whole part; denominator tens and ones; numerator tens and ones.
FractionEntry fractionEntry(const DigitLists& lists);
