// The draws of a written decimal multiplication, shared by the multiplication
// walkthrough (TForm4) and the multiplication drill (TForm5): both draw their
// problems the same way and differ only in what they do with them.
//
// A problem is the multiplicand's digits A = w × 10 + b and the multiplier's
// digits m. b and the multiplier's last digit are never 0, and the draw is
// repeated while their product is a multiple of 10, so the product of the
// digits never ends in 0 and the product keeps every decimal place it should.
#pragma once

#include "services/decimal_value.h"
#include "services/random_source.h"

struct ProductDigits {
    int w = 0; // the multiplicand's digits are w × 10 + b
    int b = 1;
    int m = 2; // the multiplier's digits

    int multiplicandDigits() const { return w * 10 + b; }
};

// A multiplication with its numbers as they are written: each factor and the
// product as a value and the number of places it is written with.
struct DecimalProduct : ProductDigits {
    DecimalValue multiplicand;
    int multiplicandPlaces = 1;
    DecimalValue multiplier;
    int multiplierPlaces = 0;
    DecimalValue product;
    int productPlaces = 1;
};

// "小数 x 整数" for the form selector r (0 to 8): w + b ÷ 10 (1 place) times
// the whole number m; the product has 1 place. r 0 to 5 give a one-digit
// multiplier (2 to 8), r 6 to 8 a two-digit one without zeros; r 3 to 5 and
// 8 a multiplicand of 10 or more.
DecimalProduct MakeDecimalTimesWhole(int form, RandomSource& random);

// "小数 x 小数" for the form selector r: the digits only, as the two screens
// place the points differently. w is 0 to 98 for r 6 and 7, else 0 to 8;
// m is t × 10 + d with t 0 to 8 and d 1 to 8.
ProductDigits DrawDecimalTimesDecimalDigits(int form, RandomSource& random);

// w + b ÷ 10 and w ÷ 10 + b ÷ 100, evaluated as the written numbers are read.
DecimalValue OnePlaceMultiplicand(const ProductDigits& digits);
DecimalValue TwoPlaceMultiplicand(const ProductDigits& digits);
