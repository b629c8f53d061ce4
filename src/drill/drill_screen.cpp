// DrillScreen: the timed drill mechanics of the four drill screens.
#include "drill/drill_screen.h"

#include "toolkit/cute_button.h"
#include "drill/data_module.h"
#include "toolkit/digit_lists.h"
#include "toolkit/message_boxes.h"
#include "toolkit/practice_parts.h"
#include "services/program_clock.h"
#include "toolkit/screen_style.h"

#include <QKeyEvent>
#include <QLabel>
#include <QSqlQueryModel>
#include <QTimer>

namespace {
const QString kTimePrompt = QStringLiteral("「時間」を選んでね！");
const QString kReadyPrompt = QStringLiteral("「スタート」ボタンをおしてね！");
const QString kStoppedPrompt = QStringLiteral("おつかれさま！");
const QString kGridPrompt = QStringLiteral("もう一度「けっか」ボタンをおすと消えるよ！");
const QString kTimeHeading = QStringLiteral("    時間");
const QString kMistakesCaption = QStringLiteral("まちがい");
const QString kNoMistakesCaption = QStringLiteral("まちがいなし！");
const QString kReviewPrompt = QStringLiteral("まちがえた問題だよ。もう一度 答えを選んで、◆をクリックしてね！");
constexpr int kGridShownTop = 112;
constexpr int kSecondsPerDay = 86400;

} // namespace

DrillScreen::DrillScreen(const TopicScreen::Frame& frame, const DrillFrame& drill, QWidget* parent)
    : TopicScreen(frame, parent)
    , drill_(drill)
{
    menu_ = new PickList(this, QStringLiteral("ComboBox1"), drill_.menuItems, drill_.menuHeading, drill_.menuAt,
                         drill_.menuLook);
    time_ = new PickList(this, QStringLiteral("ComboBox2"), drill_.timeItems, kTimeHeading, drill_.timeAt,
                         drill_.timeLook);
    time_->setSpokenName(QStringLiteral("ドリルの時間"));
    connect(menu_, &PickList::picked, this, &DrillScreen::ComboBox1Change);
    connect(time_, &PickList::picked, this, &DrillScreen::ComboBox2Change);

    number_ = makeLabel(this, drill_.numberName, QString(), Palette::Navy, drill_.numberPixelSize, true,
                        drill_.numberAt.x(), drill_.numberAt.y());
    if (!drill_.problemName.isEmpty())
        problem_ = makeLabel(this, drill_.problemName, QString(), Palette::Navy, drill_.problemPixelSize, false,
                             drill_.problemAt.x(), drill_.problemAt.y());
    for (int i = 0; i < 4; ++i)
        resultLines_[i] = makeLabel(this, QStringLiteral("Label%1").arg(5 + i), QString(), Palette::Navy, 19, true,
                                    drill_.resultsAt.x(), drill_.resultsAt.y() + i * drill_.resultsStep);

    // Two rows of buttons at the bottom right: the drill's four above
    // "もくじへ" and "おわる".
    const int top = bottomRowTop() - 50;
    const int right = width() - 128;
    struct DrillButton {
        CuteButton** button;
        const char* name;
        QString caption;
        QColor face;
        void (DrillScreen::*handler)();
    };
    const DrillButton buttons[] = {
        {&start_, "CuteButton3", QStringLiteral("スタート"), Palette::SkyBlue, &DrillScreen::CuteButton3Click},
        {&next_, "CuteButton4", QStringLiteral("次へ"), Palette::PaleGreen, &DrillScreen::CuteButton4Click},
        {&stop_, "CuteButton5", QStringLiteral("ストップ"), Palette::PaleGreen, &DrillScreen::CuteButton5Click},
        {&results_, "CuteButton6", QStringLiteral("けっか"), Palette::PaleGreen, &DrillScreen::CuteButton6Click},
    };
    for (int i = 0; i < 4; ++i) {
        const DrillButton& b = buttons[i];
        *b.button = new CuteButton(this, QLatin1String(b.name), b.caption, QRect(right - (3 - i) * 122, top, 110, 34),
                                   b.face, Palette::Navy);
        connect(*b.button, &QPushButton::clicked, this, b.handler);
    }

    // "まちがい" stands in the bottom row, left of "もくじへ", where it covers
    // neither the prompt line nor the drill's own row of buttons.
    const QRect back = findChild<QWidget*>(QStringLiteral("CuteButton2"))->geometry();
    mistakesButton_ = new CuteButton(this, QStringLiteral("MistakesButton"), kMistakesCaption,
                                     back.translated(-(back.width() + 12), 0), Palette::PaleGreen, Palette::Navy, 16);
    connect(mistakesButton_, &QPushButton::clicked, this, &DrillScreen::MistakesButtonClick);
    // The verdict of a mistake tried again stands where the results lines do.
    mark_ = makeLabel(this, QStringLiteral("ReviewMark"), QString(), Palette::Red, 48, true, drill_.resultsAt.x(),
                      drill_.resultsAt.y());

    grid_ = new DrillGrid(this, QStringLiteral("DBGrid1"), drill_.gridRect, drill_.gridColumns);

    timer3_ = new QTimer(this);
    timer3_->setObjectName(QStringLiteral("Timer3"));
    timer3_->setInterval(1000);
    connect(timer3_, &QTimer::timeout, this, &DrillScreen::Timer3Timer);
}

void DrillScreen::setAnswerLists(DigitLists* lists, QLabel* point)
{
    lists_ = lists;
    point_ = point;
    connect(lists_, &DigitLists::digitPicked, this, &DrillScreen::DigitPicked);
    lists_->setVisible(false);
    lists_->setEnabled(false);
}

void DrillScreen::setState(State state)
{
    state_ = state;
    time_->setEnabled(state == State::ChooseTime);
    start_->setEnabled(state == State::Ready || state == State::Stopped);
    next_->setEnabled(state == State::Answered);
    stop_->setEnabled(state == State::Answered);
    results_->setEnabled(state == State::Stopped);
    if (state == State::Reviewing) {
        start_->setEnabled(true);
        next_->setEnabled(reviewJudged_);
        stop_->setEnabled(true);
    }
    if (lists_)
        lists_->setEnabled(state == State::Answering || state == State::Answered || state == State::Stopped
                           || state == State::Reviewing);
    // A problem put up takes the keys at its highest place.
    if (lists_ && (state == State::Answering || state == State::Reviewing))
        lists_->focusFirst();
    updateMistakesButton();
}

void DrillScreen::updateMistakesButton()
{
    const bool stopped = state_ == State::Stopped;
    mistakesButton_->setEnabled(stopped && !mistakes_.empty());
    if (stopped && mistakes_.empty())
        mistakesButton_->setText(kNoMistakesCaption);
    else if (stopped)
        mistakesButton_->setText(QStringLiteral("%1（%2）").arg(kMistakesCaption).arg(mistakes_.size()));
    else
        mistakesButton_->setText(kMistakesCaption);
}

void DrillScreen::clearDrillScreen()
{
    number_->clear();
    if (problem_)
        problem_->clear();
    for (QLabel* line : resultLines_)
        line->clear();
    if (lists_) {
        lists_->clearDigits();
        lists_->setVisible(false);
    }
    if (point_)
        point_->clear();
    mark_->clear();
    reviewIndex_ = -1;
    reviewJudged_ = false;
    showGrid(false);
    clearDrillProblem();
}

void DrillScreen::ShowDrillLists()
{
    if (!lists_)
        return;
    lists_->clearDigits();
    lists_->clearPicks();
    lists_->setVisible(true);
    lists_->focusFirst();
    if (point_)
        setLabelText(point_, kDecimalPointText);
}

void DrillScreen::showProblemText(const QString& text)
{
    if (problem_)
        setLabelText(problem_, text);
}

void DrillScreen::putUpProblem(bool starting)
{
    drawDrillProblem(starting);
    setLabelText(number_, drill_.numberPrefix + QString::number(problemNumber_));
    ShowDrillLists();
}

void DrillScreen::FormCreate()
{
    // A countdown never outlives the run it belongs to.
    timer3_->stop();
    clearDrillScreen();
    setState(State::ChooseMenu);
    setPrompt(Prompt::Menu);
    SoundCue(drill_.shownCue);
}

void DrillScreen::ComboBox1Change(int index)
{
    // Choosing another sub-topic leaves the run: its countdown ends with it,
    // so no time-up box comes up later for a drill the child has left.
    timer3_->stop();
    clearDrillScreen();
    subTopic_ = index + 1;
    setState(State::ChooseTime);
    time_->clearPick();
    setPrompt(kTimePrompt);
    SoundCue(CuePick);
}

void DrillScreen::ComboBox2Change(int index)
{
    clearDrillScreen();
    timeLimit_ = index >= 0 && index < 4 ? kTimeLimits[index] : 0;
    setState(State::Ready);
    setPrompt(kReadyPrompt);
    SoundCue(CuePick);
}

void DrillScreen::CuteButton3Click()
{
    clearDrillScreen();
    // The table is cleared before the clock starts, so a message about the
    // records is read before the drill's time begins.
    if (TDataModule1* data = DataModule1()) {
        data->ClearTable(drill_.table);
        grid_->bindTo(data->dataSource(drill_.table));
    }
    showTableNotice();

    problemNumber_ = 1;
    startTime_ = Clock::secondsOfDay();
    startMoment_ = Clock::now();
    rightCount_ = 0;
    run_ = DrillRun{};
    mistakes_.clear();
    putUpProblem(true);
    setState(State::Answering);
    SoundCue(CueShown);
    if (timeLimit_ > 0) {
        ticks_ = 0;
        timer3_->start();
    }
    setPrompt(drill_.startPrompt);
    SoundCue(CueNewProblem);
}

void DrillScreen::CuteButton4Click()
{
    if (state_ == State::Reviewing) {
        if (reviewIndex_ + 1 < int(mistakes_.size())) {
            ++reviewIndex_;
            putUpMistake();
        } else {
            endReview();
        }
        return;
    }
    clearDrillScreen();
    ++problemNumber_;
    putUpProblem(false);
    setState(State::Answering);
    SoundCue(CueNewProblem);
    setPrompt(drill_.nextPrompt);
}

void DrillScreen::recordDrillAnswer(const DrillJudgement& judgement)
{
    if (state_ == State::Reviewing) {
        judgeMistake(judgement.right);
        return;
    }
    if (state_ != State::Answering)
        return;
    if (!judgement.right)
        mistakes_.push_back(drillProblem());
    if (judgement.right)
        ++rightCount_;
    DrillRecord record = judgement.record;
    record.NB = problemNumber_;
    record.HNT = DrillMark(judgement.right);
    if (TDataModule1* data = DataModule1())
        data->AppendRecord(drill_.table, record);
    setState(State::Answered);
    setPrompt(Prompt::Next);
    SoundCue(CueShown);
    showTableNotice();
}

void DrillScreen::CuteButton5Click()
{
    if (state_ == State::Reviewing) {
        endReview();
        return;
    }
    showDrillResults();
    setState(State::Stopped);
    setPrompt(kStoppedPrompt);
    SoundCue(CueStopped);
}

void DrillScreen::MistakesButtonClick()
{
    if (state_ != State::Stopped || mistakes_.empty())
        return;
    resultTexts_.clear();
    for (QLabel* line : resultLines_)
        resultTexts_ << line->text();
    clearDrillScreen();
    reviewIndex_ = 0;
    putUpMistake();
}

void DrillScreen::putUpMistake()
{
    const int index = reviewIndex_;
    clearDrillScreen();
    reviewIndex_ = index;
    showDrillProblem(mistakes_.at(std::size_t(index)));
    setLabelText(number_, QStringLiteral("まちがいなおし： %1 / %2").arg(index + 1).arg(mistakes_.size()));
    ShowDrillLists();
    setState(State::Reviewing);
    setPrompt(kReviewPrompt);
    SoundCue(CueNewProblem);
}

void DrillScreen::judgeMistake(bool right)
{
    showVerdict(mark_, right);
    reviewJudged_ = true;
    // "◆" is ready to be picked again, for another try at the same problem.
    if (lists_ && lists_->submitList())
        lists_->submitList()->clearPick();
    next_->setEnabled(true);
    setPrompt(Prompt::Next);
}

void DrillScreen::endReview()
{
    clearDrillScreen();
    for (int i = 0; i < 4 && i < resultTexts_.size(); ++i)
        setLabelText(resultLines_[i], resultTexts_.at(i));
    setState(State::Stopped);
    setPrompt(kStoppedPrompt);
    SoundCue(CueStopped);
}

void DrillScreen::CuteButton6Click()
{
    if (grid_->isHidden()) {
        grid_->move(grid_->x(), kGridShownTop);
        showGrid(true);
        timer3_->stop();
        setPrompt(kGridPrompt);
    } else {
        showGrid(false);
        setPrompt(kStoppedPrompt);
    }
}

void DrillScreen::showGrid(bool shown)
{
    // The grid stands over the results lines; they step aside while it is up,
    // so no half-covered line peeks out beside it.
    grid_->setVisible(shown);
    if (shown)
        grid_->raise();
    for (QLabel* line : resultLines_)
        line->setVisible(!shown);
}

void DrillScreen::Timer3Timer()
{
    if (!timer3_->isActive())
        return;
    // Counting the clock's seconds rather than the timer's ticks keeps the
    // limit exact even when a tick comes late.
    const qint64 elapsedMs = startMoment_.msecsTo(Clock::now());
    ticks_ = int((elapsedMs + 500) / 1000);
    if (ticks_ < timeLimit_)
        return;
    timer3_->stop();
    ShowMessage(this, drill_.timeUpMessage);
    showDrillResults();
}

int DrillScreen::secondsSinceStart() const
{
    int elapsed = Clock::secondsOfDay() - startTime_;
    // A drill that runs past midnight: the time of day has started again.
    if (elapsed < 0)
        elapsed += kSecondsPerDay;
    return elapsed;
}

void DrillScreen::showDrillResults()
{
    number_->clear();
    if (problem_)
        problem_->clear();
    const int score = problemNumber_ > 0 ? rightCount_ * 100 / problemNumber_ : 0;
    const int elapsed = secondsSinceStart();
    setLabelText(resultLines_[0], QStringLiteral("問　題： %1").arg(problemNumber_));
    setLabelText(resultLines_[1], QStringLiteral("○の数： %1").arg(rightCount_));
    setLabelText(resultLines_[2], QStringLiteral("点　数： %1 点").arg(score));
    setLabelText(resultLines_[3], QStringLiteral("時　間： %1 分 %2 秒").arg(elapsed / 60).arg(elapsed % 60));
    timer3_->stop();
    saveRun(score, elapsed);
}

void DrillScreen::saveRun(int score, int elapsed)
{
    // One row per run: a run that ends by its time and then by "ストップ"
    // rewrites its row with the later results.
    QDateTime started = startMoment_;
    started.setTime(QTime(started.time().hour(), started.time().minute(), started.time().second()));
    run_.started = started;
    run_.drill = windowTitle();
    run_.topic = subTopic_ >= 1 && subTopic_ <= drill_.menuItems.size() ? drill_.menuItems.at(subTopic_ - 1).trimmed()
                                                                         : QString();
    run_.timeLimit = timeLimit_;
    run_.problems = problemNumber_;
    run_.right = rightCount_;
    run_.score = score;
    run_.seconds = elapsed;
    if (TDataModule1* data = DataModule1())
        data->SaveRun(run_);
    showTableNotice();
}

void DrillScreen::showTableNotice()
{
    TDataModule1* data = DataModule1();
    if (!data)
        return;
    bool warning = true;
    const QString notice = data->takeNotice(&warning);
    if (notice.isEmpty())
        return;
    if (warning)
        ShowWarning(this, notice);
    else
        ShowInformation(this, notice); // the records are saved again: good news
}

void DrillScreen::DigitPicked()
{
    SoundCue(CuePick);
}

void DrillScreen::screenClosing()
{
    // "もくじへ" ends a running countdown: its time-up box must not come up
    // later in front of another screen.
    timer3_->stop();
}

void DrillScreen::keyPressEvent(QKeyEvent* event)
{
    // A stray Esc in the middle of a run would close the screen at once and
    // lose the countdown, the count and the results. "もくじへ" and the close
    // box stay the deliberate ways out.
    if (event->key() == Qt::Key_Escape && runInProgress()) {
        event->accept();
        return;
    }
    TopicScreen::keyPressEvent(event);
}
