// The contents screen's table of chapters and topic screens.
#include "app/screen_registry.h"

#include "screens/approx/approx_screen.h"
#include "screens/decimals/multiplication_drill_screen.h"
#include "screens/decimals/multiplication_screen.h"
#include "screens/decimals/place_value_screen.h"
#include "screens/decimals/ten_times_screen.h"
#include "screens/division/division_drill_screen.h"
#include "screens/division/division_screen.h"
#include "screens/figures/figure_screen.h"
#include "screens/fraction_decimal/fraction_decimal_screen.h"
#include "screens/fractions/fraction_drill_screen.h"
#include "screens/fractions/fraction_screen.h"
#include "screens/ratio/percentage_drill_screen.h"
#include "screens/ratio/percentage_screen.h"
#include "screens/rules/rule_screen.h"

#include <cstring>

namespace {
// One instantiation per screen class gives a plain function matching ScreenMaker, so the tables
// hold function pointers rather than objects.
template <class Screen>
TopicScreen* Make(QWidget* parent)
{
    return new Screen(parent);
}

// Button numbers run from 3 to 18 without a gap across the chapters in table order, which is what
// lets the contents screen index its arrays by number − 3.
const TopicButton kDecimals[] = {
    {3, "小数のしくみ", false, "TForm2", Make<TForm2>},
    {4, "10倍、1/10など", false, "TForm3", Make<TForm3>},
    {5, "かけ算", false, "TForm4", Make<TForm4>},
    {6, "かけ算のドリル", true, "TForm5", Make<TForm5>},
    {7, "わり算", false, "TForm6", Make<TForm6>},
    {8, "わり算のドリル", true, "TForm7", Make<TForm7>},
};
const TopicButton kRules[] = {{9, "きまりとくふう", false, "TForm8", Make<TForm8>}};
const TopicButton kApprox[] = {{10, "たし算とひき算", false, "TForm9", Make<TForm9>}};
const TopicButton kFigures[] = {
    {11, "三角形などの角度", false, "TForm10", Make<TForm10>},
    {12, "三角形などの面積", false, "TForm11", Make<TForm11>},
    {13, "円の長さと面積", false, "TForm12", Make<TForm12>},
};
const TopicButton kFractions[] = {
    {14, "たし算とひき算", false, "TForm13", Make<TForm13>},
    {15, "ドリル", true, "TForm14", Make<TForm14>},
};
const TopicButton kRatio[] = {
    {16, "百分率", false, "TForm15", Make<TForm15>},
    {17, "ドリル", true, "TForm16", Make<TForm16>},
};
const TopicButton kFractionDecimal[] = {{18, "わり算と分数と小数", false, "TForm17", Make<TForm17>}};

// In reading order; the first four chapters fill the left column and the last three the right,
// each heading taking its LabelN number from the first field.
const Chapter kChapters[] = {
    {6, "１．小数", false, kDecimals},
    {7, "２．計算のきまり", false, kRules},
    {8, "３．がい数の計算", false, kApprox},
    {9, "４．図形", false, kFigures},
    {10, "５．分数", true, kFractions},
    {11, "６．割合", true, kRatio},
    {12, "７．分数と小数", true, kFractionDecimal},
};

// A linear search through every chapter in order; the first match wins, and its address points
// into these static tables, so it stays valid for the whole run.
template <class Match>
const TopicButton* FindButton(Match match)
{
    for (const Chapter& chapter : kChapters)
        for (const TopicButton& button : chapter.buttons)
            if (match(button))
                return &button;
    return nullptr;
}
} // namespace

std::span<const Chapter> Chapters()
{
    return kChapters;
}

const TopicButton* FindTopicButton(int number)
{
    // Any number outside the table, such as 2 or 19, gives nullptr.
    return FindButton([number](const TopicButton& b) { return b.number == number; });
}

const TopicButton* FindTopicButton(const char* className)
{
    // Compares by content, so className must be a non-null, terminated string.
    return FindButton([className](const TopicButton& b) { return std::strcmp(b.className, className) == 0; });
}
