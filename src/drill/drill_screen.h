// DrillScreen: the timed drill that the four drill screens share (the
// multiplication, division, fraction and percentage drills).
//
// The child picks a sub-topic (ComboBox1) and a time limit (ComboBox2),
// presses "スタート" (CuteButton3), answers one problem after another, each
// judged silently and recorded as one row of the drill's record table, goes on
// with "次へ" (CuteButton4), and ends with "ストップ" (CuteButton5) or when the
// time is up. The results lines (Label5 to Label8) then show the problems put
// up, the right answers, the score and the time taken, and "けっか"
// (CuteButton6) shows or hides the results grid (DBGrid1) over the record table.
//
// States and the controls they enable (the menu, "おわる" and "もくじへ" are
// always enabled):
//   ChooseMenu  -                      (the screen is shown)
//   ChooseTime  time list              (a menu pick)
//   Ready       スタート               (a time pick)
//   Answering   answer lists           (スタート, 次へ)
//   Answered    answer lists, 次へ, ストップ   ("◆" recorded the answer)
//   Stopped     answer lists, スタート, けっか  (ストップ)
// The end of the time shows the results without changing the state, so a
// problem left open can still be answered (and is recorded and counted).
// Esc leaves the screen like "もくじへ" except while a run is in progress
// (Answering, Answered): there a stray key would throw the run away.
//
// What a drill screen supplies:
// - a DrillFrame: its table, menu items, time-list texts, label names and
//   places, grid columns, prompts, time-up message and the cue when shown;
// - its answer lists, through setAnswerLists() (the base shows, enables,
//   disables and clears them, and plays the pick cue for every digit);
// - drawDrillProblem(starting): draws the next problem and shows it (the base
//   writes the problem number line). "starting" is true at "スタート", so a
//   drill can reseed the random source there only, at every problem, or never;
// - clearDrillProblem() (optional): empties the drill's own problem widgets
//   (a fraction board, an instruction line) and resets its entry stage;
// - ShowDrillLists() (optional): the base shows, enables and clears the
//   answer lists and writes the decimal point label; a drill adds to it;
// - its "◆" handler, which judges the entry and hands the judgement to
//   recordDrillAnswer(). A drill whose answer has two parts (the division
//   drill's quotient, then remainder) simply returns from its handler after
//   the first part; recordDrillAnswer() records only once per problem.
// - drillProblem() and showDrillProblem(problem): the current problem as a
//   value, and putting such a value back up as the current problem, for the
//   second try at mistakes below.
//
// The second try at mistakes ("まちがい", MistakesButton): after a run ends
// with "ストップ", the button puts up the problems of that run answered wrong,
// one by one, with the same answer lists and the drill's own "◆" handler. Each
// answer is judged on screen with "○" or "×" and its cue, as on the practice
// screens, and may be tried again; nothing is counted or recorded. "次へ"
// goes on, "ストップ" (or "次へ" after the last one) returns to the results.
// With no mistakes the button says so and stays disabled.
#pragma once

#include "services/drill_history.h"
#include "services/drill_record.h"
#include "drill/drill_grid.h"
#include "toolkit/pick_list.h"
#include "services/sound_cue.h"
#include "toolkit/topic_screen.h"

#include <QDateTime>
#include <QStringList>

#include <any>
#include <vector>

class CuteButton;
class DigitLists;
class QLabel;
class QTimer;

class DrillScreen : public TopicScreen
{
    Q_OBJECT
public:
    enum class State { ChooseMenu, ChooseTime, Ready, Answering, Answered, Stopped, Reviewing };

    struct DrillFrame {
        DrillTable table = DrillTable::Dorills;

        // Sub-topic menu (ComboBox1).
        QStringList menuItems;
        QString menuHeading = QStringLiteral("  メニュー");
        QPoint menuAt{700, 24};
        PickList::Look menuLook = MenuLook();

        // Time list (ComboBox2): four items for no limit, 5, 10 and 15 minutes.
        QStringList timeItems = {QStringLiteral("　　なし"), QStringLiteral("　５ふん"), QStringLiteral("１０ぷん"),
                                 QStringLiteral("１５ふん")};
        QPoint timeAt{812, 124};
        PickList::Look timeLook{.width = 108, .rowHeight = 24, .pixelSize = 18, .editHeight = 28};

        // Problem number line, and the problem line (no name: the drill shows
        // its problem in widgets of its own).
        QString numberName = QStringLiteral("Label3");
        QPoint numberAt{176, 144};
        int numberPixelSize = 27;
        QString numberPrefix = QStringLiteral("問題番号： ");
        QString problemName = QStringLiteral("Label4");
        QPoint problemAt{176, 200};
        int problemPixelSize = 40;

        // Results lines Label5 to Label8: the first one's place, then one
        // under the other.
        QPoint resultsAt{192, 352};
        int resultsStep = 32;

        // Results grid: its place before it is shown (it moves to top 112) and columns.
        QRect gridRect;
        QList<DrillColumn> gridColumns;

        QString startPrompt = QStringLiteral("答えを 大きい位から順に選んでね！");
        QString nextPrompt = QStringLiteral("答えを 大きい位から順に選び、◆をクリックしてね！");
        QString timeUpMessage = QStringLiteral("時間だから ドリルを終わるよ！");
        int shownCue = CueShown;
    };

    DrillScreen(const TopicScreen::Frame& frame, const DrillFrame& drill, QWidget* parent = nullptr);

    // Resets the screen to the choice of a sub-topic (each time it is shown).
    void FormCreate() final;

    // The handlers, public so that tools and tests can drive them.
    void ComboBox1Change(int index);
    void ComboBox2Change(int index);
    void CuteButton3Click();
    void CuteButton4Click();
    void CuteButton5Click();
    void CuteButton6Click();
    // "まちがい": the second try at the problems answered wrong in the last run.
    void MistakesButtonClick();
    // One countdown tick: the whole seconds since "スタート" (by the program's
    // clock) are the tick count; at the limit the drill's time is up.
    void Timer3Timer();

    State state() const { return state_; }
    int subTopic() const { return subTopic_; }
    int timeLimit() const { return timeLimit_; }
    int tickCount() const { return ticks_; }
    int problemNumber() const { return problemNumber_; }
    int rightCount() const { return rightCount_; }
    DrillTable table() const { return drill_.table; }
    QTimer* countdown() const { return timer3_; }
    DrillGrid* grid() const { return grid_; }
    // The problems of this run answered wrong, and the one under review (0-based).
    int mistakeCount() const { return int(mistakes_.size()); }
    int reviewIndex() const { return reviewIndex_; }
    // The run as it stands in the history table (id 0 until it has ended once).
    const DrillRun& run() const { return run_; }

    // The time-limit seconds of each item of the time list.
    static constexpr int kTimeLimits[4] = {0, 300, 600, 900};

protected:
    // Hooks of the drill screens (see the top of this file).
    virtual void drawDrillProblem(bool starting) = 0;
    virtual void clearDrillProblem() {}
    virtual void ShowDrillLists();
    virtual std::any drillProblem() const = 0;
    virtual void showDrillProblem(const std::any& problem) = 0;

    // The drill's answer lists and the label that shows the decimal point
    // between them (nullptr when the answer has no point).
    void setAnswerLists(DigitLists* lists, QLabel* point = nullptr);
    DigitLists* answerLists() const { return lists_; }

    // The problem line (nullptr when the drill has none).
    QLabel* problemLabel() const { return problem_; }
    void showProblemText(const QString& text);

    // True while the current problem waits for its answer (under review: until
    // the next one, so that a mistake can be tried again).
    bool answerOpen() const { return state_ == State::Answering || state_ == State::Reviewing; }

    // True from "スタート" until "ストップ": a problem is up or answered.
    bool runInProgress() const { return state_ == State::Answering || state_ == State::Answered; }

    // Counts and records the judged answer of the current problem, once: a
    // problem already recorded records nothing more.
    void recordDrillAnswer(const DrillJudgement& judgement);

    void screenClosing() override;
    // Esc does nothing while a run is in progress; elsewhere it leaves as "もくじへ".
    void keyPressEvent(QKeyEvent* event) override;

private:
    void clearDrillScreen();
    void setState(State state);
    void putUpProblem(bool starting);
    void showDrillResults();
    void saveRun(int score, int elapsed);
    void putUpMistake();
    void endReview();
    void judgeMistake(bool right);
    void updateMistakesButton();
    void showTableNotice();
    void showGrid(bool shown);
    void DigitPicked();
    int secondsSinceStart() const;

    DrillFrame drill_;
    State state_ = State::ChooseMenu;
    int subTopic_ = 0;
    int timeLimit_ = 0;
    int ticks_ = 0;
    int startTime_ = 0;      // time of day at "スタート", whole seconds
    QDateTime startMoment_;  // the same moment, for the countdown
    int problemNumber_ = 0;
    int rightCount_ = 0;
    DrillRun run_;
    std::vector<std::any> mistakes_; // problems of this run answered wrong
    int reviewIndex_ = -1;
    bool reviewJudged_ = false;
    QStringList resultTexts_;        // the results lines, put back after the review

    PickList* menu_ = nullptr;       // ComboBox1
    PickList* time_ = nullptr;       // ComboBox2
    CuteButton* start_ = nullptr;    // CuteButton3
    CuteButton* next_ = nullptr;     // CuteButton4
    CuteButton* stop_ = nullptr;     // CuteButton5
    CuteButton* results_ = nullptr;  // CuteButton6
    CuteButton* mistakesButton_ = nullptr;
    QLabel* mark_ = nullptr;         // "○" or "×" under review
    QLabel* number_ = nullptr;       // problem number line
    QLabel* problem_ = nullptr;      // problem line
    QLabel* resultLines_[4] = {};    // Label5 .. Label8
    DrillGrid* grid_ = nullptr;      // DBGrid1
    QTimer* timer3_ = nullptr;       // Timer3
    DigitLists* lists_ = nullptr;
    QLabel* point_ = nullptr;
};
