// DrillFixture: a temporary current folder and data module for drill tests.
#include "support/drill_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

// previous_ is read in the initializer, before the folder changes, so the destructor can go back
// to the caller's folder.
DrillFixture::DrillFixture()
    : previous_(QDir::currentPath())
{
    QDir::setCurrent(dir_.path());
    // The data module is made only after the switch, so any relative path it opens resolves inside
    // the temporary folder.
    data_ = std::make_unique<TDataModule1>();
}

DrillFixture::~DrillFixture()
{
    // The data module is dropped before the folder is restored, while its relative paths still
    // resolve to the temporary folder; dir_ is destroyed last of the members, after the data
    // module has gone.
    data_.reset();
    QDir::setCurrent(previous_);
}

QString DrillFixture::databaseFile() const
{
    return dir_.filePath(QStringLiteral("kyozai/kyozai.db"));
}

QList<DrillRecord> DrillFixture::rows(DrillTable table) const
{
    return ReadRecords(databaseFile(), table);
}

QList<DrillRecord> ReadRecords(const QString& databaseFile, DrillTable table)
{
    // Each call registers a new connection name, because Qt refuses to reuse a name that is still
    // registered.
    static int serial = 0;
    const QString name = QStringLiteral("test-reader-%1").arg(++serial);
    QList<DrillRecord> rows;
    // Returns early because opening a missing file with QSQLITE would create an empty database.
    if (!QFileInfo::exists(databaseFile))
        return rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(databaseFile);
        if (db.open()) {
            // dorill has seven columns and dorills five, so for dorills AMS and AMI keep their
            // default empty values.
            const bool dorill = table == DrillTable::Dorill;
            QSqlQuery query(db);
            query.exec(dorill ? QStringLiteral("select NB, MND, KAI, KOT, HNT, AMS, AMI from dorill")
                              : QStringLiteral("select NB, MND, KAI, KOT, HNT from dorills"));
            while (query.next()) {
                DrillRecord r;
                r.NB = query.value(0).toInt();
                r.MND = query.value(1).toString();
                r.KAI = query.value(2).toString();
                r.KOT = query.value(3).toString();
                r.HNT = query.value(4).toString();
                if (dorill) {
                    r.AMS = query.value(5).toString();
                    r.AMI = query.value(6).toString();
                }
                rows.append(r);
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}

QStringList ReadHistoryLines(const QString& databaseFile)
{
    static int serial = 0;
    // Uses a name prefix and counter separate from ReadRecords, so the two readers never clash.
    const QString name = QStringLiteral("test-history-reader-%1").arg(++serial);
    QStringList lines;
    if (!QFileInfo::exists(databaseFile))
        return lines;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(databaseFile);
        if (db.open()) {
            QSqlQuery query(db);
            query.exec(QStringLiteral("select started, drill, topic, time_limit, problems, right_answers, score, "
                                      "seconds from history order by id"));
            while (query.next()) {
                QStringList fields;
                // The eight fields match the eight selected columns, in the order the query lists
                // them.
                for (int i = 0; i < 8; ++i)
                    fields << query.value(i).toString();
                lines << fields.join(QLatin1Char('|'));
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return lines;
}

char* toString(const DrillRecord& r)
{
    // QTest prints this when a QCOMPARE of records fails; NB 3 with MND "x" and all else empty
    // shows "{3 |x||||||}".
    const QString text = QStringLiteral("{%1 |%2|%3|%4|%5|%6|%7}")
                             .arg(r.NB)
                             .arg(r.MND, r.KAI, r.KOT, r.HNT, r.AMS, r.AMI);
    return QTest::toString(text);
}
