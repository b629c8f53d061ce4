// TForm6 / TForm7 problem half: generators, judge, answer lines and the
// long-division board as data.
#include "screens/division/division_problems.h"

#include "services/draw_rules.h"

#include <QStringList>

namespace {

int OneToEight(RandomSource& random)
{
    return random.rnd(8) + 1;
}

int TwoToEight(RandomSource& random)
{
    return random.rnd(7) + 2;
}

int TwoDigits(RandomSource& random)
{
    const int tens = OneToEight(random);
    return tens * 10 + OneToEight(random);
}

int TwoFourSix(RandomSource& random)
{
    // The result is always even, because it is 2 times a draw plus one.
    return 2 * (random.rnd(3) + 1);
}

// digits / 10^scale written with `places` places, the places beyond cut off.
QString WriteCutTo(qint64 digits, int scale, int places)
{
    // When more places are wanted, zeros are padded by multiplying; when fewer are wanted, digits
    // are cut off by integer division. For example, 235 at scale 2 with 1 place becomes 23,
    // written "2.3". The same 235 at scale 1 with 2 places becomes 2350, written "23.50".
    if (places >= scale)
        return WriteWithPlaces(digits * PowerOfTen(places - scale), places);
    return WriteWithPlaces(digits / PowerOfTen(scale - places), places);
}

const QString kStep1 = QStringLiteral("【ステップ１】\n\n　問題を右のように書く。");
const QString kStep2Zero =
    QStringLiteral("【ステップ２】\n\n　商が立つのは小数第一位からなので、\n　まず、商に 「0.」を書く。");
const QString kPointBody = QStringLiteral("\n\n　商の一の位までを 整数のわり算と\n　同じように計算し、商に「.」を\n　つける。");
const QString kStep2Move = QStringLiteral(
    "【ステップ２】\n\n　わる数が整数になるように 10 倍し、\n　わられる数も 10 倍して 小数点を\n　動かす。");
const QString kStep3 = QStringLiteral("【ステップ３】\n\n　");
const QString kStep4 = QStringLiteral("【ステップ４】\n\n　");
const QString kTheEnd = QStringLiteral("\n　終わり。");
const QString kWholeDivision = QStringLiteral("整数のわり算と同じように計算する。");
const QString kGoOn = QStringLiteral("つづけて同じように計算する。");

// The step-three text depends on the sub-topic and, in sub-topics 1 and 2, on the kind. Kinds 1–2,
// 3–4 and 5 get different wording.
QString StepThreeText(const DivisionProblem& p)
{
    const int kind = KindNumber(p.kind);
    switch (p.subTopic) {
    case 1:
        if (kind <= 2)
            return kStep3 + QStringLiteral("小数点は無いものとして 整数の\n　わり算と同じように計算する。") + kTheEnd;
        return kStep3 + (kind <= 4 ? kGoOn : kWholeDivision) + kTheEnd;
    case 2:
        // A fourth step (the remainder's point) follows, so no "終わり" here.
        if (kind <= 2)
            return kStep3 + QStringLiteral("小数第一位まで計算する。");
        return kStep3 + (kind <= 4 ? kGoOn : kWholeDivision);
    case 3:
        return kStep3 + QStringLiteral("わりきれるまで わられる数の右に \n　0 をつけ、同じように計算する。") + kTheEnd;
    case 4:
        return kStep3 + (kind == 8 ? QStringLiteral("小数第二位まで 同じように計算する。")
                                   : QStringLiteral("小数第二位まで同じように計算する。"));
    case 5:
        return kStep3 + kWholeDivision + kTheEnd;
    case 6:
        return kStep3 + kWholeDivision;
    default:
        // Sub-topic 7 (and any other number) gets the point-placing text as its step three.
        return QStringLiteral("【ステップ３】") + kPointBody;
    }
}

// Every step-four text ends with "終わり" and a space. Any sub-topic not listed gets the rounding
// text used by sub-topic 4.
QString StepFourText(int subTopic)
{
    switch (subTopic) {
    case 2:
        return kStep4 + QStringLiteral("あまりに わられる数の小数点の \n　位置に合わせて 小数点を うつ。") + kTheEnd + u' ';
    case 6:
        return kStep4 + QStringLiteral("あまりに わられる数の元の小数点の \n　位置に合わせて 小数点を うつ。") + kTheEnd +
               u' ';
    case 7:
        return kStep4 + kGoOn + kTheEnd + u' ';
    default:
        return kStep4 + QStringLiteral("商の小数第二位を四捨五入する。") + kTheEnd + u' ';
    }
}

} // namespace

// ---------------------------------------------------------------------------
// The problem

QString DivisionProblem::dividendText() const
{
    // D counts tenths or hundredths depending on the kind, and it is cut or padded to
    // dividendPlaces. For example, d = 3 and q = 7 give D = 21, written "2.1".
    return WriteCutTo(D, hundredths() ? 2 : 1, dividendPlaces);
}

QString DivisionProblem::divisorText() const
{
    return WriteWithPlaces(d, divisorPlaces);
}

QString DivisionProblem::quotientText() const
{
    // q counts units of the last quotient place of the sub-topic.
    return WriteWithPlaces(q, quotientPlaces);
}

QString DivisionProblem::remainderText() const
{
    // r counts tenths when there is a remainder, so r = 3 is written "0.3". Without a remainder
    // the text is "0".
    return remainderPlaces == 0 ? QStringLiteral("0") : WriteWithPlaces(r, remainderPlaces);
}

QString DivisionProblem::problemLine() const
{
    return dividendText() + QStringLiteral(" ÷ ") + divisorText() + QStringLiteral(" = ?");
}

DivisionNumbers DrawDivisionNumbers(DivisionKind kind, RandomSource& random, bool divisorOnce)
{
    // A single draw decides the branch for kinds 6–8: draws up to 4 take the first branch.
    const int s = random.rnd(9);
    const bool firstBranch = s <= 4;
    DivisionNumbers n;
    switch (kind) {
    case DivisionKind::K6:
        // Either the divisor is even and the quotient ends in 5, or the divisor is 5 and the
        // quotient ends in an even digit. Either way d × q ends in 0. For example, d = 4 and q =
        // 35 give D = 140, so 1.4 ÷ 4 = 0.35.
        n.d = firstBranch ? TwoFourSix(random) : 5;
        n.q = 10 * (random.rnd(7) + 1) + (firstBranch ? 5 : TwoFourSix(random));
        return n;
    case DivisionKind::K7: {
        const int a = OneToEight(random);
        n.d = 10 * a + (firstBranch ? TwoFourSix(random) : 5);
        n.q = 10 * (random.rnd(7) + 1) + (firstBranch ? 5 : TwoFourSix(random));
        return n;
    }
    case DivisionKind::K8: {
        n.d = firstBranch ? TwoFourSix(random) : 5;
        const int h = OneToEight(random);
        const int t = random.rnd(8);
        const int u = firstBranch ? 5 : TwoFourSix(random);
        n.q = 100 * h + 10 * t + u;
        // A quotient such as 405 has a 0 in the middle. The board then brings down two digits
        // before the next product.
        n.zeroMiddle = t == 0;
        return n;
    }
    default:
        break;
    }

    // Kinds 1 to 5: the dividend digits d × q must not end in 0.
    const bool twoDigitDivisor = kind == DivisionKind::K2 || kind == DivisionKind::K4;
    // K2 and K4 take two-digit divisors, and the other kinds take small one-digit ones.
    auto drawDivisor = [&] { return twoDigitDivisor ? TwoDigits(random) : TwoToEight(random); };
    // K3 and K4 take two-digit quotients, and K5 takes a three-digit one whose middle digit comes
    // from InnerDigit. K1 and K2 take a small one-digit quotient.
    auto drawQuotient = [&] {
        switch (kind) {
        case DivisionKind::K3:
        case DivisionKind::K4:
            return TwoDigits(random);
        case DivisionKind::K5: {
            const int h = OneToEight(random);
            const int t = InnerDigit(random);
            return 100 * h + 10 * t + OneToEight(random);
        }
        default:
            return TwoToEight(random);
        }
    };
    auto lastDigitNotZero = [](const DivisionNumbers& x) { return (x.d * x.q) % 10 != 0; };
    // With divisorOnce set, the divisor is drawn once before the loop, and only the quotient is
    // redrawn until the product's last digit is not 0.
    const int fixedDivisor = divisorOnce ? drawDivisor() : 0;
    n = DrawUntil(
        lastDigitNotZero,
        [&] {
            DivisionNumbers x;
            x.d = divisorOnce ? fixedDivisor : drawDivisor();
            x.q = drawQuotient();
            return x;
        },
        KeepLastDraw);
    // zeroMiddle is set for three-digit quotients whose tens digit is 0, for example q = 207.
    n.zeroMiddle = n.q >= 100 && (n.q / 10) % 10 == 0;
    return n;
}

DivisionKind DrawDivisionKind(int subTopic, RandomSource& random)
{
    // Sub-topics 3, 4 and 7 draw from the hundredths kinds, numbered from 6. The others draw from
    // kinds numbered from 1.
    const bool hundredths = subTopic == 3 || subTopic == 4 || subTopic == 7;
    return static_cast<DivisionKind>(hundredths ? random.rnd(3) + 6 : random.rnd(5) + 1);
}

DivisionProblem CompleteDivisionProblem(int subTopic, DivisionKind kind, const DivisionNumbers& numbers,
                                        RandomSource& random)
{
    DivisionProblem p;
    p.subTopic = subTopic;
    p.kind = kind;
    p.d = numbers.d;
    p.q = numbers.q;
    p.zeroMiddle = numbers.zeroMiddle;
    // Before any remainder is added, D = d × q, so the dividend divides exactly into the quotient.
    p.D = p.d * p.q;

    // Only sub-topics 2, 4 and 6 add a remainder r to the dividend. A divisor of 1 or 2 always
    // gets r = 1.
    if (subTopic == 2 || subTopic == 4 || subTopic == 6) {
        if (p.d <= 2) {
            p.r = 1;
        } else {
            // Drawn again from a smaller range while the dividend would end in 0.
            int previous = p.d - 2;
            p.r = DrawUntil(
                [&](int r) { return (p.D + r) % 10 != 0; },
                [&] {
                    previous = random.rnd(previous) + 1;
                    return previous;
                },
                KeepLastDraw);
        }
        p.D += p.r;
    }

    const int scale = p.hundredths() ? 100 : 10;
    p.dividend = DecimalValue::fromQuotient(p.D, scale);
    // Sub-topic 4 shows two decimals, because its remainder is added at the hundredths scale.
    p.dividendPlaces = subTopic == 4 ? 2 : 1;
    p.divisorPlaces = subTopic >= 5 ? 1 : 0;
    // From sub-topic 5 on, the divisor is d tenths, for example d = 4 gives 0.4.
    p.divisor = subTopic >= 5 ? DecimalValue::fromQuotient(p.d, 10) : DecimalValue::fromWhole(p.d);
    p.remainder = DecimalValue::fromWhole(0);
    p.remainderPlaces = 0;
    switch (subTopic) {
    case 1:
        p.quotientPlaces = 1;
        break;
    case 2:
        p.quotientPlaces = 1;
        p.remainderPlaces = 1;
        break;
    case 3:
        p.quotientPlaces = 2;
        break;
    case 4:
        // Rounded half up to tenths: the hundredths digit decides.
        p.q = (p.q + 5) / 10;
        p.quotientPlaces = 1;
        break;
    case 5:
        p.quotientPlaces = 0;
        break;
    case 6:
        p.quotientPlaces = 0;
        p.remainderPlaces = 1;
        break;
    default:
        p.quotientPlaces = 1;
        break;
    }
    if (p.remainderPlaces > 0)
        p.remainder = DecimalValue::fromQuotient(p.r, 10);
    p.quotient = p.quotientPlaces == 0 ? DecimalValue::fromWhole(p.q)
                                       : DecimalValue::fromQuotient(p.q, PowerOfTen(p.quotientPlaces));
    return p;
}

DivisionProblem MakeDivisionProblem(int subTopic, RandomSource& random)
{
    // Kind, numbers and remainder draws come from the same source in this order. Reordering the
    // calls changes which problem a given seed produces.
    const DivisionKind kind = DrawDivisionKind(subTopic, random);
    const DivisionNumbers numbers = DrawDivisionNumbers(kind, random);
    return CompleteDivisionProblem(subTopic, kind, numbers, random);
}

// Sub-topics 1 and 5 get no instruction line, only an empty string.
QString DivisionInstruction(int subTopic)
{
    switch (subTopic) {
    case 2:
        return QStringLiteral("小数第一位まで計算し、あまりを求める。");
    case 3:
    case 7:
        return QStringLiteral("わり切れるまで計算をつづける。");
    case 4:
        return QStringLiteral("商を四捨五入し、小数第一位までの がい数で求める。");
    case 6:
        return QStringLiteral("一の位まで計算し、あまりを求める。");
    default:
        return QString();
    }
}

QStringList DivisionMenuItems()
{
    return {QStringLiteral("小数 ÷ 整数（１）"), QStringLiteral("小数 ÷ 整数（２）"),
            QStringLiteral("小数 ÷ 整数（３）"), QStringLiteral("小数 ÷ 整数（４）"),
            QStringLiteral("小数 ÷ 小数（１）"), QStringLiteral("小数 ÷ 小数（２）"),
            QStringLiteral("小数 ÷ 小数（３）")};
}

namespace {
QString AnswerLine(const DivisionProblem& p, const QString& remainderGap)
{
    // A rounded quotient is not equal to the exact one: "≒", in both lines.
    const QString sign = p.subTopic == 4 ? QStringLiteral(" ≒ ") : QStringLiteral(" = ");
    QString line = p.dividendText() + QStringLiteral(" ÷ ") + p.divisorText() + sign + p.quotientText();
    if (p.hasRemainder())
        line += remainderGap + QStringLiteral("あまり ") + p.remainderText();
    return line;
}
} // namespace

// The two answer lines differ only in the gap before "あまり": a full-width space here and an ASCII
// space in the study line.
QString DivisionAnswerLine(const DivisionProblem& problem)
{
    return AnswerLine(problem, QStringLiteral("　"));
}

QString DivisionStudyAnswerLine(const DivisionProblem& problem)
{
    return AnswerLine(problem, QStringLiteral(" "));
}

DivisionVerdict JudgeDivisionAnswer(const DivisionProblem& problem, const QString& quotientText,
                                    const QString& remainderText)
{
    DivisionVerdict verdict;
    // The answer is compared as text, so a quotient of "2.40" does not match "2.4".
    verdict.right = quotientText == problem.quotientText() && remainderText == problem.remainderText();
    verdict.answerLine = DivisionAnswerLine(problem);
    return verdict;
}

// ---------------------------------------------------------------------------
// The board

LongDivisionRows WorkLongDivision(const QList<int>& dividendDigits, qint64 divisor, int throughPosition)
{
    // The digits are divided the written way, one at a time, and rows alternate between product
    // and difference. For example, digits 1, 4, 0 divided by 4 give: nothing at digit 0; product
    // 12 and difference 2 at digit 1; the difference becomes 20 when the 0 is brought down; then
    // product 20 and difference 0 at digit 2.
    LongDivisionRows rows;
    qint64 partial = 0;
    bool started = false;
    int pending = -1; // the difference row that takes the next digit brought down
    // throughPosition is clamped to the last digit. A negative value runs no step and leaves the
    // rows empty.
    const int last = std::min<int>(throughPosition, int(dividendDigits.size()) - 1);
    for (int i = 0; i <= last; ++i) {
        partial = partial * 10 + dividendDigits.at(i);
        if (pending >= 0) {
            rows.numbers[pending] = partial;
            rows.digitPositions[pending] = i;
        }
        const qint64 digit = partial / divisor;
        if (!started && digit == 0)
            continue; // no quotient digit yet, nothing written below
        started = true;
        if (digit == 0)
            continue; // a 0 in the middle: no product, the next digit comes down as well
        rows.numbers << digit * divisor;
        rows.digitPositions << i;
        partial -= digit * divisor;
        rows.numbers << partial;
        rows.digitPositions << i;
        pending = int(rows.numbers.size()) - 1;
    }
    // When digits remain beyond throughPosition, the last difference already shows the next digit
    // brought down. That way a partly revealed board shows the next working number.
    if (pending >= 0 && last + 1 < dividendDigits.size()) {
        rows.numbers[pending] = partial * 10 + dividendDigits.at(last + 1);
        rows.digitPositions[pending] = last + 1;
    }
    return rows;
}

namespace {
// The working dividend's digits, read from the finished dividend text.
QList<int> WorkingDigits(const QString& text)
{
    QList<int> digits;
    for (QChar c : text)
        if (c.isDigit())
            digits << c.digitValue();
    return digits;
}

// The board's quotient places: digits right of the point it is written to.
int BoardQuotientPlaces(int subTopic)
{
    switch (subTopic) {
    case 3:
    case 4:
        return 2;
    case 5:
    case 6:
        return 0;
    default:
        return 1;
    }
}
} // namespace

DivisionLayout DivisionBoardLayout(const DivisionProblem& p)
{
    DivisionLayout layout;
    const QString written = p.dividendText();
    // This is the column of the point in the dividend as it is first written.
    layout.oldPointColumn = int(written.indexOf(QLatin1Char('.')));
    switch (p.subTopic) {
    case 3:
        // Sub-topic 3 writes D with two places, which adds one 0 beyond the shown dividend. For
        // example, "1.4" becomes "1.40".
        layout.columnText = WriteWithPlaces(p.D, 2); // one 0 appended
        break;
    case 5:
    case 6:
        // Sub-topics 5 and 6 add the moved point after the last digit. For example, 2.8 ÷ 0.4 is
        // worked as 28 ÷ 4 with the board "2.8.".
        layout.columnText = written + u'.';
        break;
    case 7:
        // Sub-topic 7 also adds ".0" after the moved point, giving the board one more digit to
        // bring down.
        layout.columnText = written + QStringLiteral(".0");
        break;
    default:
        layout.columnText = written;
        break;
    }
    layout.newPointColumn = p.subTopic >= 5 ? int(layout.columnText.lastIndexOf(QLatin1Char('.'))) : -1;
    // The quotient's point stands over the moved point from sub-topic 5 on, and over the original
    // point before that.
    const int mainPoint = p.subTopic >= 5 ? layout.newPointColumn : layout.oldPointColumn;
    for (int i = 0; i < layout.columnText.size(); ++i)
        if (layout.columnText.at(i).isDigit())
            layout.digitColumns << i;
    layout.onesColumn = mainPoint - 1;

    const QList<int> digits = WorkingDigits(layout.columnText);
    const qint64 fullQuotient = qint64(p.fullQuotient());
    layout.quotientText = WriteWithPlaces(fullQuotient, BoardQuotientPlaces(p.subTopic));
    // Right to left: each quotient digit over the dividend digit of its place,
    // the point over the point.
    layout.quotientColumns.resize(layout.quotientText.size());
    // Quotient characters are matched to dividend digits from the right. For example, with "1.40"
    // (digit columns 0, 2, 3) and quotient "0.35", 5 goes to column 3, 3 to column 2, the point to
    // the point column 1, and 0 to column 0. If the quotient has more digits than the dividend,
    // the extra ones fall back to column 0.
    int digitIndex = int(layout.digitColumns.size()) - 1;
    for (int i = int(layout.quotientText.size()) - 1; i >= 0; --i) {
        if (layout.quotientText.at(i) == QLatin1Char('.'))
            layout.quotientColumns[i] = mainPoint;
        else
            layout.quotientColumns[i] = layout.digitColumns.value(digitIndex--, 0);
    }
    layout.quotientDigitCount = int(QString::number(fullQuotient).size());
    // A quotient without leading zeros starts over the working digit at (digit count − quotient
    // digit count). For example, three working digits and a two-digit quotient start at digit 1.
    layout.firstQuotientPosition = int(digits.size()) - layout.quotientDigitCount;

    const LongDivisionRows rows = WorkLongDivision(digits, p.d, int(digits.size()) - 1);
    // Rows beyond kBoardRows are dropped. The last row kept is treated as the remainder row.
    layout.rowCount = std::min<int>(kBoardRows, int(rows.numbers.size()));
    for (int i = 0; i < layout.rowCount; ++i) {
        layout.rowNumbers[i] = rows.numbers.at(i);
        layout.rowColumns[i] = layout.digitColumns.value(rows.digitPositions.at(i));
    }
    layout.remainderRow = layout.rowCount - 1;
    return layout;
}

namespace {
// The board with the quotient known up to quotient character `shown`
// (exclusive), and the rows those digits give.
void RevealQuotient(const DivisionLayout& layout, const QList<int>& digits, qint64 divisor, int shown,
                    BoardState& board)
{
    board.quotientText = layout.quotientText.left(shown);
    board.quotientColumns = layout.quotientColumns.mid(0, shown);
    // through is the working-digit index under the last revealed quotient digit. It stays −1 when
    // only a point or nothing is shown, and then no rows are worked.
    int through = -1;
    for (int i = shown - 1; i >= 0 && through < 0; --i)
        if (layout.quotientText.at(i).isDigit())
            through = int(layout.digitColumns.indexOf(layout.quotientColumns.at(i)));
    const LongDivisionRows rows = WorkLongDivision(digits, divisor, through);
    for (int i = 0; i < kBoardRows; ++i) {
        if (i < rows.numbers.size()) {
            board.rows[i] = {QString::number(rows.numbers.at(i)), layout.digitColumns.value(rows.digitPositions.at(i))};
        } else {
            board.rows[i] = {};
        }
    }
    // A line is drawn under each product row (the even rows) that has text.
    for (int l = 0; l < 3; ++l)
        board.lines[l] = !board.rows[2 * l].text.isEmpty();
}
} // namespace

QList<DivisionStep> DivisionWalkthrough(const DivisionProblem& p)
{
    const DivisionLayout layout = DivisionBoardLayout(p);
    const QList<int> digits = WorkingDigits(layout.columnText);
    // When the quotient is whole, indexOf gives −1 and throughPoint is 0. That step then reveals
    // no quotient and no rows.
    const int throughPoint = int(layout.quotientText.indexOf(QLatin1Char('.'))) + 1; // 0 when whole
    const int wholeQuotient = int(layout.quotientText.size());
    QList<DivisionStep> steps;

    // One step value is changed and appended again and again, so each later step keeps everything
    // the earlier ones showed.
    DivisionStep step;
    step.explanation = kStep1;
    step.board.divisorText = p.divisorText();
    step.board.dividendText = p.dividendText();
    step.board.frame = true;
    steps << step;

    if (p.subTopic <= 4) {
        RevealQuotient(layout, digits, p.d, throughPoint, step.board);
        // A quotient below 1 gets the explanation that it begins with "0.". Other quotients get
        // the text about working to the ones place and placing the point.
        const bool belowOne = layout.quotientText.startsWith(QStringLiteral("0."));
        step.explanation = belowOne ? kStep2Zero : QStringLiteral("【ステップ２】") + kPointBody;
        steps << step;

        RevealQuotient(layout, digits, p.d, wholeQuotient, step.board);
        if (p.subTopic == 3)
            step.board.dividendText = layout.columnText;
        step.explanation = StepThreeText(p);
        steps << step;

        if (p.subTopic == 2) {
            // The last difference is replaced by the remainder with its point, for example a
            // working 3 shown as "0.3".
            step.board.rows[layout.remainderRow].text = p.remainderText();
            step.explanation = StepFourText(2);
            steps << step;
        } else if (p.subTopic == 4) {
            // The tenths digit is the second-to-last character. For example, "2.35" has tenths at
            // index 2; the hundredths digit 5 is struck, and because 5 ≥ 5 the 3 is struck too and
            // "4" is written over it.
            const int tenths = int(layout.quotientText.size()) - 2;
            const int hundredthsDigit = layout.quotientText.at(tenths + 1).digitValue();
            step.board.strikeHundredths = tenths + 1;
            if (hundredthsDigit >= 5) {
                step.board.strikeTenths = tenths;
                step.board.roundedDigit = QString::number(layout.quotientText.at(tenths).digitValue() + 1);
            }
            step.explanation = StepFourText(4);
            steps << step;
        }
    } else {
        // The point moves from its old column to a new point added after the last digit, and an
        // arc is drawn between them.
        step.board.dividendText = p.dividendText() + u'.';
        step.board.arcs = true;
        step.board.arcFrom = layout.oldPointColumn;
        step.board.arcTo = int(step.board.dividendText.size()) - 1;
        step.explanation = kStep2Move;
        steps << step;

        if (p.subTopic == 7) {
            step.board.dividendText = layout.columnText;
            RevealQuotient(layout, digits, p.d, throughPoint, step.board);
            step.explanation = StepThreeText(p);
            steps << step;
            RevealQuotient(layout, digits, p.d, wholeQuotient, step.board);
            step.explanation = StepFourText(7);
            steps << step;
        } else {
            RevealQuotient(layout, digits, p.d, wholeQuotient, step.board);
            step.explanation = StepThreeText(p);
            steps << step;
            if (p.subTopic == 6) {
                step.board.rows[layout.remainderRow].text = p.remainderText();
                step.explanation = StepFourText(6);
                steps << step;
            }
        }
    }
    // Only the final step is marked last, and only it carries the study answer line.
    steps.last().last = true;
    steps.last().answerLine = DivisionStudyAnswerLine(p);
    return steps;
}

// ---------------------------------------------------------------------------
// The answer entry

namespace {
const QString kRowsPrompt = QStringLiteral("赤い矢印のところを 大きい位から順に答えてね！");
const QString kNextDigitPrompt = QStringLiteral("商の次の数字か小数点を選んでね！");
const QString kFirstDigitPrompt = QStringLiteral("商のはじめの数を選んでね！");
const QString kRemainderPrompt = QStringLiteral("あまりの小数点以下の けた数を選んでね！");
const QString kRoundedPrompt =
    QStringLiteral("がい数の数字と小数点以下のけた数を\n選んでね！（2.5 であれば、25 と 1）");
} // namespace

const QString DivisionEntry::kStartPrompt =
    QStringLiteral("赤い矢印のところ（商のはじめの数）を 答えてね！\nはじめの「0」や小数点「・」も選んでね！");
const QString DivisionEntry::kCancelPrompt =
    QStringLiteral("商のはじめの数を 答えてね！\nはじめの「0」や小数点「・」も選んでね！");
const QString DivisionEntry::kPointPrompt =
    QStringLiteral("わる数とわられる数を10倍した時の わられる数の\n小数点以下の けた数を答えてね！");

int ArrowTop(ArrowTarget target)
{
    // The table holds one top coordinate per ArrowTarget, indexed by the enum value. It must stay
    // in the enum's order.
    static constexpr int tops[] = {290, 322, 356, 386, 416, 450, 480, 516};
    return tops[static_cast<int>(target)];
}

DivisionEntry::DivisionEntry(const DivisionProblem& problem)
    : problem_(problem), layout_(DivisionBoardLayout(problem))
{
    board_.divisorText = problem.divisorText();
    board_.dividendText = problem.dividendText();
    board_.frame = true;
    // Sub-topics 1–4 begin with the quotient's first character. Sub-topics 5–7 first ask how many
    // places the point moves.
    if (problem.subTopic <= 4) {
        showLists(EntryLists::Quotient);
        arrow_ = ArrowTarget::Quotient;
        prompt_ = kStartPrompt;
    } else {
        pointAsked_ = true;
        showLists(EntryLists::Places);
        arrow_ = ArrowTarget::Dividend;
        prompt_ = kPointPrompt;
    }
}

void DivisionEntry::showLists(EntryLists lists)
{
    lists_ = lists;
    // Each change of lists clears the three number picks, so digits from one row never add into
    // the next.
    hundreds_ = tens_ = ones_ = 0;
}

void DivisionEntry::placeQuotient()
{
    const QString& text = board_.quotientText;
    const QString& right = layout_.quotientText;
    const QList<int>& columns = layout_.quotientColumns;
    // A leading 0 stands over the ones digit; any other first digit over the
    // highest place of the right quotient.
    int anchor = 0;
    // A leading 0 is put over the ones digit of the right quotient, or over its last character if
    // the quotient is whole. For example, the right quotient "0.35" anchors "0." at columns 0 and
    // 1.
    if (text.startsWith(QLatin1Char('0'))) {
        const int point = int(right.indexOf(QLatin1Char('.')));
        anchor = point > 0 ? point - 1 : int(right.size()) - 1;
    } else {
        // Any other first digit skips the right quotient's leading zeros and point.
        while (anchor < right.size() - 1 && (right.at(anchor) == QLatin1Char('0') || right.at(anchor) == QLatin1Char('.')))
            ++anchor;
    }
    board_.quotientColumns.clear();
    for (int i = 0; i < text.size(); ++i) {
        const int j = anchor + i;
        // Characters past the end of the right quotient continue one column at a time to the right
        // of its last column.
        board_.quotientColumns << (j < columns.size() ? columns.at(j) : columns.last() + (j - int(columns.size()) + 1));
    }
}

// Where the right number of a row stands for the kind and the zero-middle
// state the child's quotient gives. extended: row 2 after the second digit
// was brought down.
int DivisionEntry::rowColumn(int index, bool extended) const
{
    const int first = layout_.firstQuotientPosition;
    const int lastPosition = int(layout_.digitColumns.size()) - 1;
    int position;
    // With a zero in the middle, row 0 sits under the first quotient position and row 1 one digit
    // later. Row 1 moves one further once extended, and later rows sit two digits on.
    if (zeroMiddle_) {
        position = index == 0 ? first : (index == 1 && !extended ? first + 1 : first + 2);
    } else {
        // Product k under digit k, difference k under the next digit; the last
        // difference is the remainder, under the last digit.
        const int digit = index / 2;
        // For example, with first = 1, the indexes 0, 1, 2, 3 map to positions 1, 2, 2, 3. The
        // position is clamped to the dividend's last digit.
        position = first + digit + (index % 2);
    }
    position = std::clamp(position, 0, lastPosition);
    return layout_.digitColumns.value(position);
}

void DivisionEntry::setRow(int index, qint64 number, int column)
{
    // entered_ keeps each row as a number, so the remainder can later be rewritten with its
    // places. Even rows are products and get the line under them.
    entered_[index] = number;
    board_.rows[index] = {QString::number(number), column};
    if (index % 2 == 0)
        board_.lines[index / 2] = true;
}

DivisionEntry::Outcome DivisionEntry::judge()
{
    judged_ = true;
    // The verdict stands: no list takes a further pick until "次へ" or "キャンセル".
    showLists(EntryLists::None);
    return Outcome::Judged;
}

DivisionEntry::Outcome DivisionEntry::complete(int rowIndex)
{
    // lastRow_ remembers which row holds the remainder digits, and the quotient text is kept as
    // entered.
    lastRow_ = rowIndex;
    enteredQuotient_ = board_.quotientText;
    switch (problem_.subTopic) {
    case 2:
    case 6:
        showLists(EntryLists::Places);
        phase_ = 1;
        prompt_ = kRemainderPrompt;
        return Outcome::Picked;
    case 4:
        showLists(EntryLists::RoundedAnswer);
        arrow_ = ArrowTarget::Quotient;
        phase_ = 2;
        prompt_ = kRoundedPrompt;
        return Outcome::Picked;
    // Sub-topics without a remainder or rounding are judged at once, with a remainder of "0".
    default:
        enteredRemainder_ = QStringLiteral("0");
        return judge();
    }
}

DivisionEntry::Outcome DivisionEntry::pickQuotient(int item)
{
    if (lists_ != EntryLists::Quotient)
        return Outcome::Ignored;
    // Item 10 is the point. It is appended without counting as a quotient digit.
    if (item == 10) {
        board_.quotientText += u'.';
        placeQuotient();
        showLists(EntryLists::Quotient);
        arrow_ = ArrowTarget::Quotient;
        prompt_ = kNextDigitPrompt;
        return Outcome::Picked;
    }
    const int kind = KindNumber(problem_.kind);
    switch (++quotientDigits_) {
    case 1:
        if (item == 0) {
            // The leading 0 replaces the quotient text instead of being added to it, and the
            // first-digit count stays at 0.
            quotientDigits_ = 0; // a leading 0 is not a quotient digit
            board_.quotientText = QStringLiteral("0");
            showLists(EntryLists::Quotient);
            arrow_ = ArrowTarget::Quotient;
            prompt_ = kNextDigitPrompt;
        } else {
            board_.quotientText += QString::number(item);
            // The first non-zero digit starts the rows: the arrow moves to the product row under
            // it.
            showLists(EntryLists::Number);
            arrow_ = ArrowTarget::Row1;
            prompt_ = kRowsPrompt;
        }
        break;
    case 2:
        // In the three-digit kinds, a 0 as the second digit sets zeroMiddle_. The arrow then goes
        // back to row 2, which takes the next digit brought down, instead of a new product row.
        if (kind == 5 || kind == 8)
            zeroMiddle_ = item == 0;
        arrow_ = zeroMiddle_ ? ArrowTarget::Row2 : ArrowTarget::Row3;
        board_.quotientText += QString::number(item);
        showLists(EntryLists::Number);
        prompt_ = kRowsPrompt;
        break;
    case 3:
        board_.quotientText += QString::number(item);
        showLists(EntryLists::Number);
        arrow_ = zeroMiddle_ ? ArrowTarget::Row3 : ArrowTarget::Row5;
        prompt_ = kRowsPrompt;
        break;
    default:
        // Digits beyond the third are ignored, and the count is held at 3.
        quotientDigits_ = 3;
        return Outcome::Ignored;
    }
    placeQuotient();
    return Outcome::Picked;
}

DivisionEntry::Outcome DivisionEntry::pickHundreds(int digit)
{
    if (lists_ != EntryLists::Number && lists_ != EntryLists::RoundedAnswer)
        return Outcome::Ignored;
    hundreds_ = digit;
    return Outcome::Picked;
}

DivisionEntry::Outcome DivisionEntry::pickTens(int digit)
{
    if (lists_ != EntryLists::Number && lists_ != EntryLists::RoundedAnswer)
        return Outcome::Ignored;
    tens_ = digit;
    return Outcome::Picked;
}

DivisionEntry::Outcome DivisionEntry::pickOnes(int digit)
{
    if (lists_ != EntryLists::Number && lists_ != EntryLists::RoundedAnswer)
        return Outcome::Ignored;
    ones_ = digit;
    const qint64 n = 100 * hundreds_ + 10 * tens_ + ones_;
    // In the rounded-answer phase the three picks are only stored. pickPlaces then turns them into
    // the answer.
    if (phase_ == 2)
        return Outcome::Picked;
    const int kind = KindNumber(problem_.kind);
    const bool threeDigits = kind == 5 || kind == 8;
    auto askRow = [&](ArrowTarget target) {
        showLists(EntryLists::Number);
        arrow_ = target;
        prompt_ = kRowsPrompt;
        return Outcome::Picked;
    };
    auto askQuotient = [&] {
        showLists(EntryLists::Quotient);
        arrow_ = ArrowTarget::Quotient;
        prompt_ = kNextDigitPrompt;
        return Outcome::Picked;
    };
    // At most six rows are taken, or five with a zero in the middle, where one pick extends row 2
    // instead of adding a row.
    if (rowCount_ >= (zeroMiddle_ ? 5 : 6))
        return Outcome::Ignored;
    switch (++rowCount_) {
    case 1:
        setRow(0, n, rowColumn(0, false));
        // In sub-topics 3 and 7 the dividend gains a 0 after the first product, which is the digit
        // brought down later.
        if (problem_.subTopic == 3 || problem_.subTopic == 7)
            board_.dividendText += u'0'; // one more digit to bring down
        return askRow(ArrowTarget::Row2);
    case 2:
        setRow(1, n, rowColumn(1, false));
        // Kinds 1 and 2 end after one product and its difference. The other kinds go back for the
        // next quotient digit.
        if (kind <= 2)
            return complete(1);
        return askQuotient();
    case 3:
        if (zeroMiddle_) {
            // The digit brought down after the quotient's 0 joins row 2.
            // Written as a plain number: a row 0 followed by 6 reads 6.
            entered_[1] = (board_.rows[1].text + QString::number(n)).toLongLong();
            board_.rows[1] = {QString::number(entered_[1]), rowColumn(1, true)};
            return askQuotient();
        }
        setRow(2, n, rowColumn(2, false));
        return askRow(ArrowTarget::Row4);
    case 4:
        if (zeroMiddle_) {
            setRow(2, n, rowColumn(2, false));
            return askRow(ArrowTarget::Row4);
        }
        setRow(3, n, rowColumn(3, false));
        // Two-digit quotients end after the second difference. Three-digit kinds ask for another
        // quotient digit.
        if (!threeDigits)
            return complete(3);
        return askQuotient();
    case 5:
        if (zeroMiddle_) {
            setRow(3, n, rowColumn(3, false));
            return complete(3);
        }
        setRow(4, n, rowColumn(4, false));
        return askRow(ArrowTarget::Row6);
    default:
        setRow(5, n, rowColumn(5, false));
        return complete(5);
    }
}

DivisionEntry::Outcome DivisionEntry::pickPlaces(int places)
{
    if (lists_ != EntryLists::Places && lists_ != EntryLists::RoundedAnswer)
        return Outcome::Ignored;
    if (pointAsked_) {
        // The point moves right past `places` digits: the written dividend has
        // one decimal, so 0 more zeros is right; any other count is kept as
        // the child wrote it.
        pointAsked_ = false;
        const int from = int(board_.dividendText.indexOf(QLatin1Char('.')));
        // The child's count of zeros and a point are appended after the written dividend, and an
        // arc is drawn from the old point to the new one.
        board_.dividendText += QString(places, u'0') + u'.';
        board_.arcs = true;
        board_.arcFrom = from;
        board_.arcTo = int(board_.dividendText.size()) - 1;
        showLists(EntryLists::Quotient);
        arrow_ = ArrowTarget::Quotient;
        prompt_ = kFirstDigitPrompt;
        return Outcome::Picked;
    }
    if (phase_ == 1) {
        // The last difference row holds the remainder as a whole number of
        // its last place; the child says how many places it has.
        enteredRemainder_ = WriteWithPlaces(entered_[lastRow_], places);
        board_.rows[lastRow_].text = enteredRemainder_;
        return judge();
    }
    if (phase_ == 2) {
        // A count of 0 is ignored, so the lists stay open until a count of 1 or more is picked.
        if (places == 0)
            return Outcome::Ignored;
        // The picked number counts tenths: 25 with 1 place is 2.5, with 2 places 2.50.
        const qint64 n = 100 * hundreds_ + 10 * tens_ + ones_;
        roundedText_ = WriteWithPlaces(n * PowerOfTen(places - 1), places);
        // The rounded number becomes the entered quotient, and the remainder is "0".
        enteredQuotient_ = roundedText_;
        enteredRemainder_ = QStringLiteral("0");
        return judge();
    }
    return Outcome::Ignored;
}

// ---------------------------------------------------------------------------
// The division drill

QString DrillDivision::text() const
{
    // The drill's text has no " = ?". showDrillProblem adds it when the problem is shown.
    return problem.dividendText() + QStringLiteral(" ÷ ") + problem.divisorText();
}

DrillDivision MakeDrillDivisionProblem(int subTopic, RandomSource& random)
{
    const DivisionKind kind = DrawDivisionKind(subTopic, random);
    const DivisionNumbers numbers = DrawDivisionNumbers(kind, random, true);
    DrillDivision drill;
    drill.problem = CompleteDivisionProblem(subTopic, kind, numbers, random);
    DivisionProblem& p = drill.problem;
    // The lists offer two decimals: every quotient is expected in hundredths.
    p.dividendPlaces = 1;
    // Every expected quotient is in hundredths. Sub-topic 3's q already counts hundredths, 5 and 6
    // have whole quotients times 100, and the others are tenths times 10. For example, q = 24
    // (2.4) expects 240.
    switch (subTopic) {
    case 3:
        drill.quotientPlaces = 2;
        drill.expectedQuotient = p.q;
        break;
    case 5:
        drill.quotientPlaces = 1;
        drill.expectedQuotient = 100 * qint64(p.q);
        break;
    case 6:
        drill.quotientPlaces = 2;
        drill.expectedQuotient = 100 * qint64(p.q);
        break;
    default: // 1, 2, 4 (rounded) and 7: the quotient in tenths
        drill.quotientPlaces = 1;
        drill.expectedQuotient = 10 * qint64(p.q);
        break;
    }
    // A remainder r in tenths is expected in hundredths, so r = 3 expects 30.
    drill.expectedRemainder = p.hasRemainder() ? 10 * qint64(p.r) : 0;
    return drill;
}

// The result is the number of places needed to write a hundredths count without trailing zeros.
// For example, 235 gives 2, 240 gives 1, and 300 gives 0.
int SignificantPlaces(qint64 hundredths)
{
    if (hundredths % 10 > 0)
        return 2;
    if ((hundredths % 100) / 10 > 0)
        return 1;
    return 0;
}

DrillJudgement JudgeDivisionDrill(const DrillDivision& drill, qint64 quotient, qint64 remainder)
{
    const bool withRemainder = drill.hasRemainder();
    // Any remainder entered for a problem without one is ignored.
    if (!withRemainder)
        remainder = 0;
    DrillJudgement judgement;
    judgement.right = quotient == drill.expectedQuotient && remainder == drill.expectedRemainder;
    DrillRecord& record = judgement.record;
    record.MND = QStringLiteral("　") + drill.text();
    // The expected value is scaled back to the sub-topic's places. For example, 240 / 10^(2−1) =
    // 24 gives "2.4", and sub-topic 6 with 500 and 2 places gives "5.00".
    record.KAI = WriteWithPlaces(drill.expectedQuotient / PowerOfTen(2 - drill.quotientPlaces), drill.quotientPlaces);
    // The child's quotient is written without trailing zeros. For example, 240 gives "2.4" and 300
    // gives "3".
    record.KOT = WriteCutTo(quotient, 2, SignificantPlaces(quotient));
    record.AMS = drill.problem.remainderText();
    // Without a remainder the entered column shows "0", whatever the lists held.
    record.AMI = withRemainder ? WriteCutTo(remainder, 2, SignificantPlaces(remainder)) : QStringLiteral("0");
    return judgement;
}
