// ScreenClock: the status-bar clock of every screen.
#include "toolkit/screen_clock.h"

#include "services/program_clock.h"

#include <QLabel>
#include <QLocale>
#include <QTimer>

ScreenClock::ScreenClock(QLabel* panel, QObject* parent)
    : QObject(parent)
    , panel_(panel)
    , secondTimer_(new QTimer(this))
{
    secondTimer_->setObjectName(QStringLiteral("Timer1"));
    secondTimer_->setInterval(1000);
    connect(secondTimer_, &QTimer::timeout, this, &ScreenClock::Timer1Timer);
    secondTimer_->start();
}

QString ScreenClock::formatClock(const QDateTime& when)
{
    // The C locale writes AM and PM whatever the machine's language, and
    // "hh" with "AP" is the 12-hour clock where midnight and noon are 12.
    return QLocale::c().toString(when, QStringLiteral("MM/dd  hh:mm AP"));
}

void ScreenClock::Timer1Timer()
{
    panel_->setText(formatClock(Clock::now()));
}
