// The second try at mistakes on each of the four drill screens: a problem
// answered wrong in a run comes back on the screen exactly as it was put up,
// with the same answer lists, and its answer is judged without a record.
#include "drill/drill_screen.h"
#include "screens/decimals/multiplication_drill_screen.h"
#include "screens/division/division_drill_screen.h"
#include "screens/fractions/fraction_drill_screen.h"
#include "screens/ratio/percentage_drill_screen.h"
#include "services/program_clock.h"
#include "support/drill_driver.h"
#include "support/drill_fixture.h"
#include "support/fake_sound_sink.h"
#include "support/widget_driver.h"
#include "toolkit/digit_lists.h"
#include "toolkit/pick_list.h"

#include <QLabel>
#include <QMap>
#include <QTest>
#include <functional>
#include <memory>

namespace {
using MakeDrill = std::function<DrillScreen*()>;

// The texts of the screen's visible labels, but for the prompt and the
// problem number line, which say other things under review.
QMap<QString, QString> ProblemTexts(const QWidget& screen, const QStringList& skipped)
{
    QMap<QString, QString> texts;
    for (const QLabel* label : screen.findChildren<QLabel*>()) {
        if (!label->objectName().isEmpty() && !skipped.contains(label->objectName()) && label->isVisibleTo(&screen)
            && !label->text().isEmpty())
            texts.insert(label->objectName(), label->text());
    }
    return texts;
}

// Presses "◆" until the problem is recorded (a second time for a remainder).
void Submit(DrillScreen& screen, const QString& submitName)
{
    for (int i = 0; i < 3 && screen.state() == DrillScreen::State::Answering; ++i)
        Pick(&screen, submitName, 0);
}
} // namespace

class DrillReviewTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { Clock::setNowForTesting(QDateTime(QDate(2024, 5, 1), QTime(10, 0, 0))); }
    void cleanup() { Clock::setNowForTesting(QDateTime()); }
    void mistakeComesBackAsPutUp_data();
    void mistakeComesBackAsPutUp();
};

void DrillReviewTest::mistakeComesBackAsPutUp_data()
{
    QTest::addColumn<MakeDrill>("make");
    QTest::addColumn<QString>("submit");
    QTest::addColumn<QStringList>("skipped");
    QTest::newRow("multiplication") << MakeDrill([] { return new TForm5; }) << "ComboBox11"
                                    << QStringList{"Label2", "Label3"};
    QTest::newRow("division") << MakeDrill([] { return new TForm7; }) << "ComboBox3"
                              << QStringList{"Label2", "Label3"};
    QTest::newRow("fractions") << MakeDrill([] { return new TForm14; }) << "ComboBox8"
                               << QStringList{"Label3", "Label4"};
    QTest::newRow("percentage") << MakeDrill([] { return new TForm16; }) << "ComboBox7"
                                << QStringList{"Label2", "Label3"};
}

void DrillReviewTest::mistakeComesBackAsPutUp()
{
    QFETCH(MakeDrill, make);
    QFETCH(QString, submit);
    QFETCH(QStringList, skipped);
    FakeSoundSink sound;
    DrillFixture fx;
    std::unique_ptr<DrillScreen> screen(make());
    ShowScreen(*screen);
    StartDrill(*screen, 0, 0);

    // Every answer left at zeros; the first problem that zero does not answer
    // is the mistake to come back.
    QMap<QString, QString> firstMistake;
    for (int k = 0; k < 6 && firstMistake.isEmpty(); ++k) {
        if (k > 0)
            Click(screen.get(), "CuteButton4");
        const QMap<QString, QString> shown = ProblemTexts(*screen, skipped);
        const int right = screen->rightCount();
        Submit(*screen, submit);
        QCOMPARE(screen->state(), DrillScreen::State::Answered);
        if (screen->rightCount() == right)
            firstMistake = shown;
    }
    QVERIFY(!firstMistake.isEmpty());
    const int recorded = int(fx.rows(screen->table()).size());
    Click(screen.get(), "CuteButton5");

    Click(screen.get(), "MistakesButton");
    QCOMPARE(screen->state(), DrillScreen::State::Reviewing);
    QCOMPARE(ProblemTexts(*screen, skipped), firstMistake);
    QVERIFY(Find<PickList>(screen.get(), submit)->isEnabled());

    Submit(*screen, submit);
    if (screen->state() == DrillScreen::State::Reviewing && LabelText(screen.get(), "ReviewMark").isEmpty())
        Pick(screen.get(), submit, 0); // the remainder step of the division drill
    QCOMPARE(LabelText(screen.get(), "ReviewMark"), QStringLiteral("×"));

    QCOMPARE(fx.rows(screen->table()).size(), recorded);
}

QTEST_MAIN(DrillReviewTest)
#include "test_drill_review.moc"
