// Whole-number reference arithmetic for the problem tests.
#include "support/written_number.h"

#include <QTest>
#include <cmath>

WrittenNumber ReadWrittenNumber(const QString& text)
{
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    WrittenNumber w;
    // Tracing "12.345": the point is at index 2, so places is 6 - 2 - 1 = 3 and digits is 12345.
    // Without a point, places is 0.
    w.places = point < 0 ? 0 : int(text.size() - point - 1);
    w.digits = QString(text).remove(QLatin1Char('.')).toLongLong();
    return w;
}

qint64 Pow10(int exponent)
{
    qint64 p = 1;
    // A zero or negative exponent gives 1.
    while (exponent-- > 0)
        p *= 10;
    return p;
}

QString WriteScaled(qint64 digits, int places)
{
    // Padding to places + 1 keeps a digit before the point: WriteScaled(5, 2) pads "5" to "005",
    // then inserts the point to give "0.05".
    QString text = QString::number(digits).rightJustified(places + 1, QLatin1Char('0'));
    if (places > 0)
        text.insert(text.size() - places, QLatin1Char('.'));
    return text;
}

QString WriteCut(qint64 units, int scalePlaces, int places)
{
    // Integer division drops the extra places without rounding: WriteCut(12345, 3, 1) divides by
    // 100 to get 123 and writes "12.3".
    return WriteScaled(units / Pow10(scalePlaces - places), places);
}

void CheckShare(int count, int total, double chance, const char* what)
{
    const double share = double(count) / total;
    // The tolerance is absolute: for a chance of 0.5, a share of 0.51 passes and 0.53 fails.
    QVERIFY2(std::abs(share - chance) < 0.02,
             qPrintable(QStringLiteral("%1: %2 instead of %3").arg(QLatin1String(what)).arg(share).arg(chance)));
}
