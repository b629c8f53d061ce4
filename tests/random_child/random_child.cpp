// The random child: opens every topic screen in turn and does what a child
// could do there, at random: clicks enabled, visible buttons, picks items of
// enabled, visible lists, presses Esc, answers message boxes with any of their
// buttons. Asking to quit is always refused, so the run goes on to its end.
//
//   random_child [--events N] [--seed S] [Qt Test options]
//
// N events in all (3000 by default) spread over the screens; S seeds the
// choices (a seed from the clock by default) and is printed first, so a run
// that found something can be replayed exactly. The run fails on a crash (or
// a sanitizer report in a sanitizer build) and when a prompt names a button
// ("「次へ」", "「答え」", "「スタート」") that is shown but disabled.
#include "app/contents_screen.h"
#include "app/program.h"
#include "app/screen_registry.h"
#include "support/fake_sound_sink.h"
#include "support/widget_driver.h"
#include "toolkit/message_boxes.h"
#include "toolkit/pick_list.h"
#include "toolkit/topic_screen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <cstring>
#include <random>
#include <vector>

namespace {
qint64 gEventCount = 3000;
quint32 gSeed = 0;

template <class T>
std::vector<T*> UsableChildren(QWidget* root)
{
    std::vector<T*> usable;
    for (T* widget : root->findChildren<T*>())
        if (widget->isEnabled() && widget->isVisibleTo(root) && widget->window() == root)
            usable.push_back(widget);
    return usable;
}
} // namespace

class RandomChild : public QObject
{
    Q_OBJECT
private slots:
    void playsEveryScreen();

private:
    void step();
    void actOnContents();
    void actOnScreen(TopicScreen* screen);
    void actOnBox(QWidget* box);
    void checkPrompt(TopicScreen* screen);

    Program* program_ = nullptr;
    std::mt19937 random_;
    std::vector<int> buttons_;     // the contents-screen buttons that open a screen
    std::size_t nextButton_ = 0;
    qint64 done_ = 0;
    qint64 perScreen_ = 1;
    qint64 onThisScreen_ = 0;
    QStringList faults_;
    QTimer* ticker_ = nullptr;
    bool finishing_ = false;
    int screensOpened_ = 0;
};

void RandomChild::playsEveryScreen()
{
    qInfo("random child: seed %u, %lld events (replay with --seed %u --events %lld)", gSeed, gEventCount, gSeed,
          gEventCount);
    random_.seed(gSeed);

    // Records go to a folder of their own, never into the build folder.
    QTemporaryDir records;
    QVERIFY(records.isValid());
    const QString before = QDir::currentPath();
    QDir::setCurrent(records.path());

    FakeSoundSink sound;
    UseBuiltData();
    int quitsRefused = 0;
    SetQuitAction([&quitsRefused] { ++quitsRefused; });

    Program program;
    program_ = &program;
    program.show();
    QVERIFY(QTest::qWaitForWindowExposed(program.contents()));
    program.contents()->Timer3Timer();

    for (const Chapter& chapter : Chapters())
        for (const TopicButton& button : chapter.buttons)
            if (button.make)
                buttons_.push_back(button.number);
    QVERIFY(!buttons_.empty());
    perScreen_ = std::max<qint64>(1, gEventCount / qint64(buttons_.size()));

    // Every event is posted from this timer and runs as a queued call, so the
    // timer is free to fire again inside the modal loops the event opens (a
    // timer does not fire again while its own slot is still running).
    QEventLoop loop;
    bool posted = false;
    ticker_ = new QTimer(this);
    ticker_->setInterval(0);
    connect(ticker_, &QTimer::timeout, this, [this, &loop, &posted] {
        if (posted)
            return;
        if (done_ >= gEventCount) {
            // Close whatever is open, innermost first, then end the run.
            finishing_ = true;
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
            else
                loop.quit();
            return;
        }
        posted = true;
        QMetaObject::invokeMethod(
            this,
            [this, &posted] {
                posted = false;
                step();
            },
            Qt::QueuedConnection);
    });
    ticker_->start();
    loop.exec();
    ticker_->stop();

    program_ = nullptr;
    QDir::setCurrent(before);
    qInfo("random child: %lld events, %d screen openings, %d quits refused, %lld cues", done_, screensOpened_,
          quitsRefused, qint64(sound.played.size()));
    QVERIFY2(faults_.isEmpty(), qPrintable(faults_.mid(0, 10).join('\n')));
    QVERIFY(screensOpened_ >= std::min<qint64>(qint64(buttons_.size()), gEventCount / 2));
}

void RandomChild::step()
{
    ++done_;
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) {
        actOnContents();
        return;
    }
    if (auto* screen = qobject_cast<TopicScreen*>(modal)) {
        actOnScreen(screen);
        return;
    }
    actOnBox(modal);
}

void RandomChild::actOnContents()
{
    // Each screen in turn, round and round.
    const int number = buttons_[nextButton_++ % buttons_.size()];
    onThisScreen_ = 0;
    ++screensOpened_;
    // The click runs the screen's modal loop; the timer goes on inside it.
    Click(program_->contents(), QStringLiteral("CuteButton%1").arg(number));
}

void RandomChild::actOnScreen(TopicScreen* screen)
{
    if (++onThisScreen_ > perScreen_) {
        Click(screen, QStringLiteral("CuteButton2")); // もくじへ
        return;
    }
    const auto buttons = UsableChildren<QAbstractButton>(screen);
    const auto lists = UsableChildren<PickList>(screen);
    const int choices = int(buttons.size() + lists.size());
    // One event in fifty is Esc; the others a button or a pick.
    std::uniform_int_distribution<int> pick(0, choices);
    const int choice = choices == 0 || std::uniform_int_distribution<int>(0, 49)(random_) == 0 ? -1 : pick(random_);
    QPointer<TopicScreen> guard(screen);
    if (choice < 0 || choice == choices) {
        QTest::keyClick(screen, Qt::Key_Escape);
    } else if (choice < int(buttons.size())) {
        QAbstractButton* button = buttons[std::size_t(choice)];
        // "もくじへ" only at the end of the turn, so every screen gets its share.
        if (button->objectName() == QLatin1String("CuteButton2"))
            return;
        QTest::mouseClick(button, Qt::LeftButton);
    } else {
        PickList* list = lists[std::size_t(choice) - buttons.size()];
        const int count = int(list->items().size());
        if (count > 0)
            Pick(list, std::uniform_int_distribution<int>(0, count - 1)(random_));
    }
    if (guard && guard->isVisible() && QApplication::activeModalWidget() == guard)
        checkPrompt(guard);
}

void RandomChild::actOnBox(QWidget* box)
{
    const auto buttons = UsableChildren<QAbstractButton>(box);
    if (buttons.empty()) {
        box->close();
        return;
    }
    const auto choice = std::uniform_int_distribution<std::size_t>(0, buttons.size() - 1)(random_);
    buttons[choice]->click();
}

void RandomChild::checkPrompt(TopicScreen* screen)
{
    // A prompt that names a button which is shown but cannot be pressed would
    // leave the child waiting for nothing.
    static const QRegularExpression named(QStringLiteral("「([^」]+)」"));
    const QString prompt = screen->promptText();
    auto it = named.globalMatch(prompt);
    while (it.hasNext()) {
        const QString caption = it.next().captured(1);
        bool shown = false;
        bool usable = false;
        for (QAbstractButton* button : screen->findChildren<QAbstractButton*>()) {
            if (button->text() != caption || !button->isVisibleTo(screen))
                continue;
            shown = true;
            usable = usable || button->isEnabled();
        }
        if (shown && !usable)
            faults_ << QStringLiteral("%1, event %2: the prompt \"%3\" names 「%4」, which is disabled")
                           .arg(screen->objectName())
                           .arg(done_)
                           .arg(QString(prompt).replace('\n', ' '), caption);
    }
}

int main(int argc, char* argv[])
{
    gSeed = quint32(std::chrono::steady_clock::now().time_since_epoch().count());
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (i + 1 < argc && std::strcmp(argv[i], "--events") == 0)
            gEventCount = std::atoll(argv[++i]);
        else if (i + 1 < argc && std::strcmp(argv[i], "--seed") == 0)
            gSeed = quint32(std::strtoul(argv[++i], nullptr, 10));
        else
            rest.push_back(argv[i]);
    }
    int restCount = int(rest.size());
    rest.push_back(nullptr);
    QApplication app(restCount, rest.data());
    RandomChild child;
    return QTest::qExec(&child, restCount, rest.data());
}

#include "random_child.moc"
