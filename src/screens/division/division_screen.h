// TForm6: "小数 わり算", division with decimals as a written long division.
// Study mode: "次へ" puts up a problem and the step button works it out on
// the board one step at a time, each step explained.
// Test mode: the child fills the board where the red arrow points: the
// quotient digit by digit, each product and difference from the place lists,
// and last the decimal places of the remainder or the rounded answer; the
// quotient and remainder texts are judged. "キャンセル" starts the entry of
// the same problem again. "ポイント" shows and hides the key-point memo.
#pragma once

#include "screens/division/division_problems.h"
#include "toolkit/topic_screen.h"

#include <array>

class CuteButton;
class ModeButton;
class PickList;
class QFrame;
class QLabel;
class QPlainTextEdit;
class StepButton;

class TForm6 : public TopicScreen
{
    Q_OBJECT
public:
    explicit TForm6(QWidget* parent = nullptr);

    void FormCreate() override { Formcreate(); }
    void Formcreate();

    int subTopic() const { return subTopic_; }
    const DivisionProblem& problem() const { return problem_; }
    const DivisionEntry& entry() const { return entry_; }
    bool hasProblem() const { return hasProblem_; }

    static QStringList keyPointLines();

    // The x of the right edge of a board column and of a column's middle,
    // from the board face's metrics.
    int columnRight(const QString& columnText, int column) const;
    int columnMiddle(const QString& columnText, int column) const;

private:
    void ComboBox1Change(int index);
    void CuteButton3Click();
    void CuteButton4Click();
    void CuteButton5Click();
    void CuteButton6Click();
    void ComboBox6Change(int item); // 商
    void ComboBox5Change(int item); // 百
    void ComboBox4Change(int item); // 十
    void ComboBox3Change(int item); // 一
    void ComboBox2Change(int item); // け

    void ResetDivisionBoard();
    void startEntry(bool again);
    void entryPicked(DivisionEntry::Outcome outcome);
    void showBoard(const BoardState& board);
    void showEntryLists();
    bool testMode() const;
    int shift() const; // the board stands 160 px further left in test mode

    int subTopic_ = 0;
    bool hasProblem_ = false;
    DivisionProblem problem_;
    DivisionLayout layout_;
    QList<DivisionStep> walk_;
    DivisionEntry entry_;
    QString promptBeforeMemo_;

    QLabel* instruction_ = nullptr; // Label16
    QLabel* line_ = nullptr;        // Label4
    QLabel* explanation_ = nullptr; // Label5
    QLabel* verdict_ = nullptr;     // Label6
    QLabel* quotient_ = nullptr;    // Label7
    QLabel* divisor_ = nullptr;     // Label8
    QLabel* dividend_ = nullptr;    // Label9
    std::array<QLabel*, kBoardRows> rows_{}; // Label10 .. Label15
    QLabel* roundedDigit_ = nullptr;  // Label17
    QLabel* roundedAnswer_ = nullptr; // Label18
    QFrame* overline_ = nullptr;      // Shape1
    std::array<QFrame*, 3> lines_{};  // Shape2 .. Shape4
    std::array<QFrame*, 2> strikes_{}; // Shape5, Shape6
    QLabel* bracket_ = nullptr;       // Image2
    QLabel* arrow_ = nullptr;         // Image3
    QLabel* divisorArc_ = nullptr;    // Image4
    QLabel* dividendArc_ = nullptr;   // Image5
    std::array<PickList*, 5> lists_{}; // ComboBox6 (商), 5 (百), 4 (十), 3 (一), 2 (け)
    PickList* menu_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
    ModeButton* mode_ = nullptr;
    CuteButton* next_ = nullptr;
    StepButton* step_ = nullptr;
};
