// Benchmark: how long one drill click waits on a records file that another
// program holds locked (for writing and reading). Every click must come back
// within a second: the answer that meets the lock, the answers after it, a
// "スタート" that tries the file again, an answer some seconds later that tries
// it again, and the "スタート" that finds the file free once more.
//
// The lock is held by a connection of the benchmark's own (SQLite locks the
// file between connections of one process as between programs). Prints each
// click's milliseconds, the worst of several rounds.
#include "drill/data_module.h"
#include "services/program_clock.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {
DrillRecord Row(int nb)
{
    return {nb, QStringLiteral(" 98.8 x 0.088"), QStringLiteral(" 8.6944"), QStringLiteral(" 8.6944"),
            QStringLiteral(" ○"), {}, {}};
}

double Time(const std::function<void()>& click)
{
    QElapsedTimer timer;
    timer.start();
    click();
    return timer.nsecsElapsed() / 1e6;
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    std::vector<std::pair<std::string, double>> worst;
    auto note = [&](const std::string& name, double ms) {
        auto it = std::find_if(worst.begin(), worst.end(), [&](const auto& w) { return w.first == name; });
        if (it == worst.end())
            worst.emplace_back(name, ms);
        else
            it->second = std::max(it->second, ms);
    };

    Clock::setNowForTesting(QDateTime(QDate(2024, 5, 1), QTime(10, 0, 0)));
    for (int round = 0; round < rounds; ++round) {
        QTemporaryDir dir;
        QDir::setCurrent(dir.path());
        TDataModule1 data;
        data.ClearTable(DrillTable::Dorills);
        data.AppendRecord(DrillTable::Dorills, Row(1));
        {
            QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
            holder.setDatabaseName(data.databaseFile());
            holder.open();
            QSqlQuery(holder).exec(QStringLiteral("BEGIN EXCLUSIVE"));

            note("answer that meets the lock", Time([&] { data.AppendRecord(DrillTable::Dorills, Row(2)); }));
            note("answer in memory", Time([&] { data.AppendRecord(DrillTable::Dorills, Row(3)); }));
            note("start, file still locked", Time([&] { data.ClearTable(DrillTable::Dorills); }));
            Clock::advanceForTesting(TDataModule1::kDiskRetrySeconds);
            note("answer trying the file again", Time([&] { data.AppendRecord(DrillTable::Dorills, Row(1)); }));

            QSqlQuery(holder).exec(QStringLiteral("ROLLBACK"));
            holder.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("holder"));
        note("start, file free again", Time([&] { data.ClearTable(DrillTable::Dorills); }));
        if (!data.keptOnDisk())
            std::printf("round %d: the records did not go back to the file\n", round + 1);
        data.takeNotice();
        QDir::setCurrent(QCoreApplication::applicationDirPath());
    }

    std::printf("worst of %d rounds, milliseconds per click (lock wait budget %d ms)\n\n", rounds,
                TDataModule1::kWaitBudgetMs);
    for (const auto& [name, ms] : worst)
        std::printf("%-40s %8.1f\n", name.c_str(), ms);
    return 0;
}
