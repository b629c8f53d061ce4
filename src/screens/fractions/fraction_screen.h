// TForm13: "分数" / "たし算とひき算", adding and subtracting fractions with one
// denominator on a board of twelve built-up fraction slots joined by signs.
// Study mode: "次へ" puts up a problem and "答え" writes out its worked
// solution line by line with an explanation. Test mode: the child builds the
// result slot by slot from the lists (whole part, denominator, numerator and
// "◆"); a step that needs borrowing, an improper fraction made mixed or the
// first operation of three is asked for first, and the last slot is judged.
// "ポイント" shows and hides the key-point memo.
#pragma once

#include "screens/fractions/fraction_problems.h"
#include "toolkit/topic_screen.h"

#include <array>

class CuteButton;
class DigitLists;
class FractionView;
class ModeButton;
class PickList;
class QLabel;
class QPlainTextEdit;

class TForm13 : public TopicScreen
{
    Q_OBJECT
public:
    explicit TForm13(QWidget* parent = nullptr);

    void FormCreate() override;

    int subTopic() const { return subTopic_; }
    const FractionProblem& problem() const { return problem_; }
    // The slot the next "◆" fills (0 before any problem).
    int entrySlot() const { return entry_.slot; }

    // Where each slot's whole-part label starts and where its bar stands.
    struct SlotPlace {
        int left;
        int barTop;
    };
    static const std::array<SlotPlace, FractionBoard::kSlots> kSlotPlaces;

    static QStringList KeyPointLines();

private:
    void ComboBox1Change(int index);
    void CuteButton3Click();
    void CuteButton4Click();
    void CuteButton5Click();
    void CuteButton6Click();
    void ComboBox7Change();

    void ClearFractionBoard();
    void ShowFractionDigitLists();
    void PutFraction(int slot, int w, int n, int d);
    void AskFractionEntry(int slot);
    void JudgeFractionAnswer(bool right);
    void showBoard();
    QString promptForNow() const;

    int subTopic_ = 0;
    FractionProblem problem_;
    FractionBoard board_;
    FractionEntryState entry_;
    bool entryOpen_ = false; // a test problem waits for its next "◆"

    PickList* menu_ = nullptr;                              // ComboBox1
    std::array<FractionView*, FractionBoard::kSlots> slots_{}; // slots 1 to 12
    std::array<QLabel*, FractionBoard::kLastSign - FractionBoard::kFirstSign + 1> signs_{}; // Label37 .. Label46
    QLabel* message_ = nullptr;                             // Label47
    QLabel* verdict_ = nullptr;                             // Label48
    DigitLists* lists_ = nullptr;                           // ComboBox6 .. ComboBox2, ComboBox7
    QPlainTextEdit* memo_ = nullptr;                        // Memo1
    ModeButton* mode_ = nullptr;                            // CuteButton3
    CuteButton* next_ = nullptr;                            // CuteButton4
    CuteButton* answer_ = nullptr;                          // CuteButton5
};
