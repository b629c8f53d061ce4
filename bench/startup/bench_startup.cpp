// Start-up benchmark: starts like the program (application, face, contents
// screen) and ends as soon as the contents screen has been shown and painted.
// With --bare it does the same with a bare window of the same size holding
// one Japanese label, built the same way, for comparison.
// Prints "<milliseconds> <resident KiB>": the time from the moment given by
// --since (nanoseconds of CLOCK_REALTIME, taken by the caller just before it
// started this program, so loading the libraries counts) to the first paint,
// and the resident memory then. bench/run_startup.sh runs both in turn.
#include "app/contents_screen.h"
#include "app/program.h"
#include "toolkit/screen_style.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>

namespace {
qint64 NowNs()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

qint64 ResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}

qint64 since = 0;

// Called once the window's first paint has been handled: reports and ends.
void Painted()
{
    const qint64 ns = NowNs() - since;
    std::printf("%.2f %lld\n", since > 0 ? ns / 1e6 : -1.0, static_cast<long long>(ResidentKiB()));
    std::fflush(stdout);
    QCoreApplication::exit(0);
}

// The bare window: one label, and the same report after its first paint.
class BareWindow : public QWidget
{
public:
    BareWindow()
    {
        setFixedSize(955, 716);
        auto* label = new QLabel(QStringLiteral("もくじ"), this);
        label->setFont(ScreenFont(27, true));
        label->move(440, 44);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QWidget::paintEvent(event);
        if (!painted_) {
            painted_ = true;
            QTimer::singleShot(0, &Painted);
        }
    }

private:
    bool painted_ = false;
};
} // namespace

int main(int argc, char* argv[])
{
    bool bare = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--bare") == 0)
            bare = true;
        else if (std::strcmp(argv[i], "--since") == 0 && i + 1 < argc)
            since = std::atoll(argv[++i]);
    }
    QApplication app(argc, argv);
    QApplication::setFont(ScreenFont(16));

    if (bare) {
        BareWindow window;
        window.show();
        return app.exec();
    }
    Program program;
    // The program loads its sound player after this same signal; the
    // benchmark ends there, as the window is up by then.
    QObject::connect(program.contents(), &TForm1::firstPainted, &Painted);
    program.loadSoundAfterFirstPaint();
    program.show();
    return app.exec();
}
