// FigureScreen: the behaviour the three figure screens share, and the
// screens TForm10 (polygon angles), TForm11 (areas) and TForm12 (circles),
// which only give their tables and their layout.
//
// There is no generator: each sub-topic has one worked example and a short
// fixed list of test problems, each a picture. In study mode "次へ" shows the
// example and "答え" its explanation; in test mode "次へ" steps through the
// problems in order (starting again after the last), the child picks the
// answer digit by digit, and a pick of the last list judges it. The lists
// keep their picks, so the child may correct an answer and have it judged
// again, even by picking the same last digit once more, until "次へ".
#pragma once

#include "screens/figures/figure_problems.h"
#include "toolkit/topic_screen.h"

#include <QPoint>
#include <QRect>

class CuteButton;
class DigitLists;
class ModeButton;
class PickList;
class QLabel;
class QPlainTextEdit;

class FigureScreen : public TopicScreen
{
    Q_OBJECT
public:
    // Where a screen puts its parts.
    struct Layout {
        QPoint question;        // Label4
        QPoint image;           // Image2, 200 x 150
        QPoint explanation;     // Label5
        std::vector<int> listX; // the answer lists, highest place first
        int decimalPointX = -1; // Label7 between the whole and the decimal places; -1: none
        QRect memo;             // Memo1 as shown (it grows to hold all its lines)
    };

    FigureScreen(const Frame& frame, FigureConfig config, const Layout& layout, QWidget* parent);

    void FormCreate() override;

    int mode() const;
    int subTopic() const { return subTopic_; }
    int problemNumber() const { return problemNumber_; }
    qint64 answer() const { return answer_; }
    // The explanation as written, line breaks as "\n".
    QString explanation() const { return explanation_; }
    // The picture file shown in Image2 (empty while none is).
    QString pictureShown() const { return picture_; }

private:
    void ComboBox1Change(int index);
    void CuteButton3Click();
    void CuteButton4Click();
    void CuteButton5Click();
    void CuteButton6Click();
    void digitPicked(int indexHighToLow);
    void ComboBox2Change();

    void ClearFigureScreen();
    void ShowFigureDigitLists();
    void ShowFigureExample();
    void ShowFigureProblem();
    void JudgeFigureAnswer(qint64 entered);

    void showPicture(const QString& file);
    void showExplanation(const QString& text);
    const FigureTopic& topic() const;

    const FigureConfig config_;
    int subTopic_ = 0;
    int problemNumber_ = 0;
    qint64 answer_ = 0;
    QString explanation_;
    QString picture_;

    PickList* menu_ = nullptr;          // ComboBox1
    QLabel* question_ = nullptr;        // Label4
    QLabel* image_ = nullptr;           // Image2
    QLabel* explanationLabel_ = nullptr; // Label5
    QLabel* verdict_ = nullptr;         // Label6
    QLabel* point_ = nullptr;           // Label7 (circles only)
    DigitLists* lists_ = nullptr;       // ComboBox5/4 .. ComboBox2
    QPlainTextEdit* memo_ = nullptr;    // Memo1
    ModeButton* mode_ = nullptr;        // CuteButton3
    CuteButton* next_ = nullptr;        // CuteButton4
    CuteButton* answerButton_ = nullptr; // CuteButton5
    int memoTop_ = 144;
};

// "三角形などの角度": the missing angle of a triangle, quadrilateral or pentagon.
class TForm10 : public FigureScreen
{
    Q_OBJECT
public:
    explicit TForm10(QWidget* parent = nullptr);
};

// "三角形などの面積": areas of parallelograms, triangles, trapezoids, rhombi
// and shapes made from them.
class TForm11 : public FigureScreen
{
    Q_OBJECT
public:
    explicit TForm11(QWidget* parent = nullptr);
};

// "円の長さと面積": circumference and area of circles, half and quarter circles.
class TForm12 : public FigureScreen
{
    Q_OBJECT
public:
    explicit TForm12(QWidget* parent = nullptr);
};
