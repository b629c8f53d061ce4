// The digit draws shared by the generators.
#include "services/draw_rules.h"

int InnerDigit(RandomSource& random)
{
    return random.rnd(9);
}

int LastDigit(RandomSource& random)
{
    return 1 + random.rnd(8);
}

qint64 PowerOfTen(int exponent)
{
    qint64 p = 1;
    for (int i = 0; i < exponent; ++i)
        p *= 10;
    return p;
}
