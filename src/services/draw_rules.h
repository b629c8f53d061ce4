// The draw rules every generator shares: the bounded retry and the digit draws.
//
// A generator that needs values with a property draws them again while the
// property fails, at most kDrawLimit times (a few generators use a smaller
// bound, given as the last argument). When no draw passed, the fallback
// decides: a fixed problem takes over, or the last draw stands (KeepLastDraw).
// Generation never fails and never shows a message.
#pragma once

#include "services/random_source.h"

#include <QtGlobal>

#include <concepts>
#include <utility>

inline constexpr int kDrawLimit = 1000;

// Calls draw() until accept(value) holds, at most limit times, and returns
// the accepted value; when none was accepted, returns fallback(lastValue).
template <typename Accept, typename Draw, typename Fallback>
    requires std::invocable<Draw>
auto DrawUntil(Accept accept, Draw draw, Fallback fallback, int limit = kDrawLimit)
{
    auto value = draw();
    for (int tries = 1; !accept(std::as_const(value)) && tries < limit; ++tries)
        value = draw();
    if (accept(std::as_const(value)))
        return value;
    return fallback(std::move(value));
}

// The fallback that lets the last draw stand.
inline constexpr auto KeepLastDraw = [](auto last) { return last; };

// A digit inside a number: 0 to 8, never 9.
int InnerDigit(RandomSource& random);

// The last decimal digit of a number (or a leading digit): 1 to 8, never 0 or 9.
int LastDigit(RandomSource& random);

// 10 to the power exponent (0 to 18).
qint64 PowerOfTen(int exponent);
