// FigureScreen and the three figure screens TForm10, TForm11, TForm12.
#include "screens/figures/figure_screen.h"

#include "services/sound_cue.h"
#include "toolkit/cute_button.h"
#include "toolkit/digit_lists.h"
#include "toolkit/key_point_toggle.h"
#include "toolkit/mode_button.h"
#include "toolkit/pick_list.h"
#include "toolkit/picture_loader.h"
#include "toolkit/practice_parts.h"
#include "toolkit/screen_style.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>

namespace {
const QString kAnswerPrompt = QStringLiteral("「答え」ボタンをおしてね！");
const QString kDigitsPrompt = QStringLiteral("答えを大きい位から順に選んでね！");
const QString kMemoShownPrompt = QStringLiteral("もう一度「ポイント」ボタンを おせば消えるよ！");
constexpr QSize kImageSize(200, 150);

// The explanation as the label shows it: the blank lines between its steps
// become small gaps, so that the longest working stays clear of the prompt.
// Blanks are kept as written: the workings line up their answers with them.
QString ExplanationHtml(const QString& text)
{
    QStringList paragraphs;
    for (const QString& part : text.split(QStringLiteral("\n\n")))
        paragraphs << QStringLiteral("<p style=\"margin:0 0 8px 0; white-space:pre-wrap\">") + part.toHtmlEscaped()
                + QStringLiteral("</p>");
    return paragraphs.join(QString());
}
} // namespace

FigureScreen::FigureScreen(const Frame& frame, FigureConfig config, const Layout& layout, QWidget* parent)
    : TopicScreen(frame, parent)
    , config_(std::move(config))
{
    makeTitle(this, QStringLiteral("図形"), config_.subtitle, QPoint(130, 32));

    QStringList items;
    for (const FigureTopic& t : config_.topics)
        items << t.menuItem;
    menu_ = makeMenu(items, config_.menuHeading);
    connect(menu_, &PickList::picked, this, &FigureScreen::ComboBox1Change);

    question_ = makeLabel(this, QStringLiteral("Label4"), QString(), Palette::Navy, 24, false,
                          layout.question.x(), layout.question.y());
    image_ = new QLabel(this);
    image_->setObjectName(QStringLiteral("Image2"));
    image_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image_->setGeometry(QRect(layout.image, kImageSize));
    explanationLabel_ = makeLabel(this, QStringLiteral("Label5"), QString(), Palette::Teal, 24, false,
                                  layout.explanation.x(), layout.explanation.y());
    explanationLabel_->setTextFormat(Qt::RichText);
    verdict_ = makeLabel(this, QStringLiteral("Label6"), QString(), Palette::Red, 53, false, 760, 544);

    // The lists are named ComboBox2 for the lowest place upwards.
    std::vector<DigitPlace> places;
    const int count = int(config_.placeHeadings.size());
    for (int i = 0; i < count; ++i)
        places.push_back({QStringLiteral("ComboBox%1").arg(count + 1 - i), layout.listX.at(i), config_.placeHeadings.at(i)});
    lists_ = new DigitLists(this, places, {}, 224, {.width = 24});
    // A pick of the last list judges the entry, also when it repeats the
    // digit already there: after correcting a higher place the child must be
    // able to have the answer judged again.
    lists_->place(count - 1)->setRepickSignals(true);
    connect(lists_, &DigitLists::digitPicked, this, &FigureScreen::digitPicked);
    if (layout.decimalPointX >= 0)
        point_ = makeLabel(this, QStringLiteral("Label7"), QString(), Palette::Navy, 14, false,
                           layout.decimalPointX, 262);

    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("Memo1"));
    memo_->setAccessibleName(QStringLiteral("ポイント"));
    memo_->setReadOnly(true);
    memo_->setFont(ScreenFont(21));
    memo_->setStyleSheet(QStringLiteral("QPlainTextEdit { background: %1; color: %2; border: 2px solid %2; }")
                             .arg(Palette::Cream.name(), Palette::Navy.name()));
    memo_->setPlainText(config_.memoLines.join(QLatin1Char('\n')));
    memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    memo_->document()->setDocumentMargin(4);
    // Every line of the memo shows at once, without scrolling.
    const int needed = int(config_.memoLines.size()) * QFontMetrics(memo_->font()).lineSpacing() + 16;
    memoTop_ = layout.memo.y();
    memo_->setGeometry(layout.memo.x(), memoTop_, layout.memo.width(), std::max(layout.memo.height(), needed));

    mode_ = makeModeButton();
    next_ = makeNextButton();
    auto* point = makeKeyPointButton();
    answerButton_ = new CuteButton(this, QStringLiteral("CuteButton5"), QStringLiteral("答え"),
                                   workedExampleButtonRect(), Palette::PaleGreen, Palette::Navy);
    connect(mode_, &QPushButton::clicked, this, &FigureScreen::CuteButton3Click);
    connect(next_, &QPushButton::clicked, this, &FigureScreen::CuteButton4Click);
    connect(answerButton_, &QPushButton::clicked, this, &FigureScreen::CuteButton5Click);
    connect(point, &QPushButton::clicked, this, &FigureScreen::CuteButton6Click);

    ClearFigureScreen();
    mode_->setEnabled(false);
    next_->setEnabled(false);
}

int FigureScreen::mode() const
{
    return mode_->mode();
}

const FigureTopic& FigureScreen::topic() const
{
    return config_.topics.at(subTopic_ - 1);
}

void FigureScreen::FormCreate()
{
    mode_->setMode(ModeButton::Study);
    ClearFigureScreen();
    problemNumber_ = 0;
    // Nothing can be shown before a sub-topic is chosen on this screen; one
    // chosen at an earlier showing still stands, as the menu still shows it.
    next_->setEnabled(subTopic_ != 0);
    mode_->setEnabled(subTopic_ != 0);
    setPrompt(Prompt::Menu);
    SoundCue(CueShown);
}

void FigureScreen::ClearFigureScreen()
{
    lists_->clearDigits();
    question_->clear();
    explanation_.clear();
    explanationLabel_->clear();
    verdict_->clear();
    if (point_)
        point_->clear();
    lists_->setVisible(false);
    answerButton_->setEnabled(false);
    memo_->hide();
    image_->hide();
    image_->clear();
    picture_.clear();
}

void FigureScreen::ShowFigureDigitLists()
{
    lists_->setVisible(true);
    lists_->clearPicks();
    if (point_)
        setLabelText(point_, kDecimalPointText);
}

void FigureScreen::showPicture(const QString& file)
{
    picture_ = file;
    if (LoadPicture(image_, file))
        image_->show();
    else
        image_->hide();
}

void FigureScreen::showExplanation(const QString& text)
{
    explanation_ = text;
    setLabelText(explanationLabel_, ExplanationHtml(text));
}

void FigureScreen::ShowFigureExample()
{
    const FigureExample& example = topic().example;
    setLabelText(question_, example.question);
    showPicture(example.picture);
}

void FigureScreen::ShowFigureProblem()
{
    const FigureProblem& problem = topic().problems.at(problemNumber_ - 1);
    setLabelText(question_, problem.question);
    answer_ = problem.answer;
    showPicture(problem.picture);
}

void FigureScreen::ComboBox1Change(int index)
{
    ClearFigureScreen();
    problemNumber_ = 0;
    mode_->setMode(ModeButton::Study);
    subTopic_ = index + 1;
    mode_->setEnabled(true);
    next_->setEnabled(true);
    setPrompt(Prompt::Next);
    SoundCue(CuePick);
}

void FigureScreen::CuteButton3Click()
{
    problemNumber_ = 0;
    mode_->toggle();
    ClearFigureScreen();
    // Either way the next step is "次へ": it shows the example in study mode
    // and the first problem in test mode, so the child is never left without
    // a button to press.
    next_->setEnabled(subTopic_ != 0);
    setPrompt(subTopic_ != 0 ? Prompt::Next : Prompt::Menu);
    SoundCue(CueShown);
}

void FigureScreen::CuteButton4Click()
{
    if (subTopic_ == 0)
        return;
    ClearFigureScreen();
    ++problemNumber_;
    if (mode_->mode() == ModeButton::Study) {
        problemNumber_ = 1; // the example is always number 1
        ShowFigureExample();
        next_->setEnabled(false);
        answerButton_->setEnabled(true);
        setPrompt(kAnswerPrompt);
    } else {
        if (problemNumber_ > int(topic().problems.size()))
            problemNumber_ = 1; // the list starts again
        ShowFigureProblem();
        next_->setEnabled(false);
        ShowFigureDigitLists();
        setPrompt(kDigitsPrompt);
    }
    SoundCue(CueNewProblem);
}

void FigureScreen::CuteButton5Click()
{
    const FigureExample& example = topic().example;
    if (!example.secondPicture.isEmpty())
        showPicture(example.secondPicture);
    showExplanation(example.explanation);
    next_->setEnabled(true);
    answerButton_->setEnabled(false);
    setPrompt(Prompt::Menu);
    SoundCue(CueShown);
}

void FigureScreen::CuteButton6Click()
{
    KeyPointToggle(this, {memo_, memoTop_, kMemoShownPrompt});
}

void FigureScreen::digitPicked(int indexHighToLow)
{
    if (indexHighToLow == lists_->placeCount() - 1)
        ComboBox2Change();
    else
        SoundCue(CuePick);
}

void FigureScreen::ComboBox2Change()
{
    JudgeFigureAnswer(lists_->scaledAnswer());
}

void FigureScreen::JudgeFigureAnswer(qint64 entered)
{
    showVerdict(verdict_, entered == answer_);
    const FigureProblem& problem = topic().problems.at(problemNumber_ - 1);
    if (!problem.secondPicture.isEmpty())
        showPicture(problem.secondPicture);
    showExplanation(problem.explanation);
    next_->setEnabled(true);
    setPrompt(Prompt::Next);
}

// --- the three screens ----------------------------------------------------------

TForm10::TForm10(QWidget* parent)
    : FigureScreen({.className = QStringLiteral("TForm10"), .caption = QStringLiteral("図形 － 三角形などの角度")},
                   PolygonAngleFigures(),
                   {.question = {128, 152},
                    .image = {128, 180},
                    .explanation = {128, 336},
                    .listX = {856, 880, 904},
                    .memo = {152, 144, 665, 329}},
                   parent)
{
    // This screen resets once when it is made, and again each time it is shown.
    FormCreate();
}

TForm11::TForm11(QWidget* parent)
    : FigureScreen({.className = QStringLiteral("TForm11"), .caption = QStringLiteral("図形 － 三角形などの面積")},
                   AreaFigures(),
                   {.question = {120, 152},
                    .image = {120, 178},
                    .explanation = {120, 344},
                    .listX = {856, 880, 904},
                    // Left of the five-item menu's list, which it would cover at 192.
                    .memo = {108, 144, 585, 161}},
                   parent)
{
}

TForm12::TForm12(QWidget* parent)
    : FigureScreen({.className = QStringLiteral("TForm12"), .caption = QStringLiteral("図形 － 円の長さと面積")},
                   CircleFigures(),
                   {.question = {120, 152},
                    .image = {120, 178},
                    .explanation = {120, 344},
                    .listX = {808, 832, 880, 904},
                    .decimalPointX = 857,
                    .memo = {208, 144, 585, 161}},
                   parent)
{
}
