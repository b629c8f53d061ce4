// The shared draws of the two decimal multiplication screens.
#include "screens/decimals/decimal_product_problems.h"

#include "services/draw_rules.h"

namespace {
// b times the multiplier's last digit must not end in 0; when a thousand
// draws all did, the last draw stands.
bool KeepsItsPlaces(const ProductDigits& d)
{
    // Keeps a draw only when b times the multiplier's last digit does not end in 0. For example, b
    // 5 and m 12 give 10, so the draw is repeated; b 3 and m 12 give 6, which is kept.
    return d.b * (d.m % 10) % 10 != 0;
}
} // namespace

// Draws the digits, then builds the multiplicand w + b ÷ 10 and the whole multiplier m, and
// multiplies them as DecimalValues; the product is written with 1 place.
DecimalProduct MakeDecimalTimesWhole(int form, RandomSource& random)
{
    const int r = form;
    DecimalProduct p;
    static_cast<ProductDigits&>(p) = DrawUntil(
        KeepsItsPlaces,
        [&] {
            ProductDigits d;
            // Forms 3 to 5 and 8 draw a two-digit w starting at 10; the other forms draw one
            // digit.
            d.w = (r >= 3 && r <= 5) || r == 8 ? 10 + random.rnd(89) : InnerDigit(random);
            d.b = LastDigit(random);
            if (r <= 5) {
                d.m = 2 + random.rnd(7);
            } else {
                // The tens digit is drawn in a statement of its own, so the two draws always
                // happen in the same order.
                const int tens = LastDigit(random);
                d.m = tens * 10 + LastDigit(random);
            }
            return d;
        },
        KeepLastDraw);
    p.multiplicand = OnePlaceMultiplicand(p);
    p.multiplicandPlaces = 1;
    p.multiplier = DecimalValue::fromWhole(p.m);
    p.multiplierPlaces = 0;
    p.product = p.multiplicand * p.multiplier;
    p.productPlaces = 1;
    return p;
}

ProductDigits DrawDecimalTimesDecimalDigits(int form, RandomSource& random)
{
    const int r = form;
    return DrawUntil(
        KeepsItsPlaces,
        [&] {
            ProductDigits d;
            d.w = r == 6 || r == 7 ? random.rnd(99) : InnerDigit(random);
            d.b = LastDigit(random);
            // t is drawn in its own statement, before the last digit, so the order of draws is
            // fixed.
            const int t = InnerDigit(random);
            d.m = t * 10 + LastDigit(random);
            return d;
        },
        KeepLastDraw);
}

DecimalValue OnePlaceMultiplicand(const ProductDigits& digits)
{
    // For w 7 and b 3 this gives 7.3; TwoPlaceMultiplicand gives 0.73 for the same digits.
    return DecimalValue::fromReal(static_cast<long double>(digits.w) + static_cast<long double>(digits.b) / 10);
}

DecimalValue TwoPlaceMultiplicand(const ProductDigits& digits)
{
    return DecimalValue::fromReal(static_cast<long double>(digits.w) / 10 + static_cast<long double>(digits.b) / 100);
}
