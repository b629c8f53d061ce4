// The texts of the drill-run history.
#include "services/drill_history.h"

namespace {
// A field is quoted when it holds a separator, a quote or a line break;
// quotes inside are doubled. A field that a spreadsheet would take for a
// formula gets a leading apostrophe inside the quotes.
QString CsvField(const QString& text)
{
    QString field = text;
    const bool formula = !field.isEmpty() && QStringLiteral("=+-@").contains(field.front());
    if (formula)
        field.prepend(QLatin1Char('\''));
    if (!formula && !field.contains(QLatin1Char(',')) && !field.contains(QLatin1Char('"'))
        && !field.contains(QLatin1Char('\n')) && !field.contains(QLatin1Char('\r')))
        return field;
    field.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + field + QLatin1Char('"');
}

QString CsvLine(const QStringList& fields)
{
    QStringList quoted;
    for (const QString& f : fields)
        quoted << CsvField(f);
    return quoted.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}
} // namespace

QStringList HistoryTitles()
{
    return {QStringLiteral("日時"),   QStringLiteral("ドリル"), QStringLiteral("メニュー"),
            QStringLiteral("時間"),   QStringLiteral("問題"),   QStringLiteral("○の数"),
            QStringLiteral("点数"),   QStringLiteral("かかった秒")};
}

QString TimeLimitText(int seconds)
{
    if (seconds <= 0)
        return QStringLiteral("なし");
    return QStringLiteral("%1分").arg(seconds / 60);
}

QStringList HistoryCells(const DrillRun& run)
{
    return {run.started.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
            run.drill,
            run.topic,
            TimeLimitText(run.timeLimit),
            QString::number(run.problems),
            QString::number(run.right),
            QString::number(run.score),
            QString::number(run.seconds)};
}

QString HistoryCsv(const QList<DrillRun>& runs)
{
    QString text = CsvLine(HistoryTitles());
    for (const DrillRun& run : runs)
        text += CsvLine(HistoryCells(run));
    return text;
}

QByteArray HistoryCsvFile(const QList<DrillRun>& runs)
{
    return QByteArray("\xEF\xBB\xBF") + HistoryCsv(runs).toUtf8();
}
