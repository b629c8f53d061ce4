// What a screen reader finds on every screen: a spoken name for every control
// a child can press or pick, and the place each digit list stands for.
#include "app/contents_screen.h"
#include "app/program.h"
#include "app/screen_registry.h"
#include "support/fake_sound_sink.h"
#include "support/widget_driver.h"
#include "toolkit/pick_list.h"
#include "toolkit/topic_screen.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAccessible>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

namespace {
QWidget* ScreenByName(const Program& program, const QString& className)
{
    if (className == QLatin1String("TForm1"))
        return program.contents();
    TopicScreen* screen = program.screen(className);
    if (screen)
        screen->FormCreate();
    return screen;
}

// A widget a child can press, pick or type into, or move the focus to. The
// scroll bars and headers of lists and tables are parts of them, which a
// screen reader names by their role, and Qt's own helper widgets ("qt_...")
// are left out.
bool IsControl(const QWidget* widget)
{
    if (widget->objectName().startsWith(QLatin1String("qt_")) || qobject_cast<const QScrollBar*>(widget)
        || qobject_cast<const QHeaderView*>(widget)
        || QByteArray(widget->metaObject()->className()) == "QTableCornerButton")
        return false;
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QAbstractItemView*>(widget)
           || qobject_cast<const QAbstractSlider*>(widget) || qobject_cast<const QComboBox*>(widget)
           || qobject_cast<const QLineEdit*>(widget) || qobject_cast<const PickList*>(widget)
           || widget->focusPolicy() != Qt::NoFocus;
}

QString SpokenName(QObject* object)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(QAccessible::Name).trimmed() : QString();
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void everyControlHasASpokenName_data();
    void everyControlHasASpokenName();
    void listsSayWhatTheyStandFor_data();
    void listsSayWhatTheyStandFor();
    void fractionAndDecimalListsAreRenamedWithTheirLayout();
    void sameCaptionsAreToldApartByTheirChapter();
};

void AccessibilityTest::init()
{
    UseBuiltData();
}

void AccessibilityTest::everyControlHasASpokenName_data()
{
    QTest::addColumn<QString>("className");
    QTest::newRow("TForm1") << QStringLiteral("TForm1");
    for (const Chapter& chapter : Chapters())
        for (const TopicButton& row : chapter.buttons)
            if (row.make)
                QTest::newRow(row.className) << QString::fromLatin1(row.className);
}

// Hidden controls count too: they come up in another mode of the screen.
void AccessibilityTest::everyControlHasASpokenName()
{
    QFETCH(QString, className);
    FakeSoundSink sound;
    Program program;
    QWidget* screen = ScreenByName(program, className);
    QVERIFY(screen);

    QStringList unnamed;
    int controls = 0;
    for (QWidget* widget : screen->findChildren<QWidget*>()) {
        if (!IsControl(widget))
            continue;
        ++controls;
        if (SpokenName(widget).isEmpty())
            unnamed << QStringLiteral("%1 (%2)").arg(widget->objectName(), widget->metaObject()->className());
    }
    QVERIFY(controls > 0);
    QVERIFY2(unnamed.isEmpty(), qPrintable(QStringLiteral("no spoken name: ") + unnamed.join(QStringLiteral(", "))));
}

void AccessibilityTest::listsSayWhatTheyStandFor_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("listName");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("hundreds") << "TForm3" << "ComboBox7" << "百の位";
    QTest::newRow("ones before the point") << "TForm3" << "ComboBox5" << "一の位";
    QTest::newRow("tenths headed 一 after the ones") << "TForm3" << "ComboBox4" << "小数第一位";
    QTest::newRow("thousandths") << "TForm3" << "ComboBox2" << "小数第三位";
    QTest::newRow("ones then tenths side by side") << "TForm16" << "ComboBox3" << "小数第一位";
    QTest::newRow("submit diamond") << "TForm3" << "ComboBox8" << "答え合わせ";
    QTest::newRow("menu") << "TForm3" << "ComboBox1" << "メニュー";
    QTest::newRow("drill time") << "TForm5" << "ComboBox2" << "ドリルの時間";
    QTest::newRow("drill thousands") << "TForm5" << "ComboBox10" << "千の位";
    QTest::newRow("numerator ones") << "TForm13" << "ComboBox2" << "分子の一の位";
    QTest::newRow("place value hundredths") << "TForm2" << "ComboBox1" << "小数第二位";
    QTest::newRow("division decimal places") << "TForm6" << "ComboBox2" << "小数のけた数";
}

void AccessibilityTest::listsSayWhatTheyStandFor()
{
    QFETCH(QString, className);
    QFETCH(QString, listName);
    QFETCH(QString, spoken);
    FakeSoundSink sound;
    Program program;
    QWidget* screen = ScreenByName(program, className);
    QVERIFY(screen);
    auto* list = Find<PickList>(screen, listName);
    QVERIFY(list);
    QCOMPARE(SpokenName(list), spoken);
}

// One row of lists serves decimals and fractions: the names follow the layout.
void AccessibilityTest::fractionAndDecimalListsAreRenamedWithTheirLayout()
{
    FakeSoundSink sound;
    Program program;
    TopicScreen* screen = program.screen(QStringLiteral("TForm17"));
    QVERIFY(screen);
    OpenTestMode(*screen, 1); // 分数を小数に: a decimal answer
    Click(screen, "CuteButton4");
    QCOMPARE(SpokenName(Find<PickList>(screen, "ComboBox5")), QStringLiteral("小数第一位"));
    QCOMPARE(SpokenName(Find<PickList>(screen, "ComboBox6")), QStringLiteral("一の位"));

    OpenTestMode(*screen, 3); // 小数を分数に: a fraction answer
    Click(screen, "CuteButton4");
    QCOMPARE(SpokenName(Find<PickList>(screen, "ComboBox6")), QStringLiteral("分母の一の位"));
    QCOMPARE(SpokenName(Find<PickList>(screen, "ComboBox3")), QStringLiteral("分子の一の位"));
}

// The contents screen has two buttons "ドリル": each is said with its chapter.
void AccessibilityTest::sameCaptionsAreToldApartByTheirChapter()
{
    FakeSoundSink sound;
    Program program;
    QStringList described;
    for (const char* name : {"CuteButton15", "CuteButton17"}) {
        auto* button = Find<QAbstractButton>(program.contents(), QString::fromLatin1(name));
        QVERIFY(button);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
        QVERIFY(face);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("ドリル"));
        described << face->text(QAccessible::Description);
    }
    QCOMPARE(described, QStringList({QStringLiteral("５．分数"), QStringLiteral("６．割合")}));
}

QTEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
