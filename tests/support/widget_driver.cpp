// Widget driver for the screen tests.
#include "support/widget_driver.h"

#include "toolkit/pick_list.h"
#include "services/program_folder.h"
#include "toolkit/mode_button.h"
#include "toolkit/topic_screen.h"

#include <QAbstractButton>

void Pick(PickList* list, int index)
{
    // Each QVERIFY2 that fails returns from Pick at once, so no click is sent to a missing,
    // disabled or hidden list, or to an index whose item rectangle is empty.
    QVERIFY2(list, "pick list missing");
    QVERIFY2(list->isEnabled() && list->isVisibleTo(list->window()), qPrintable(list->objectName() + " cannot be picked"));
    const QRect item = list->itemRect(index);
    QVERIFY2(!item.isEmpty(), "no such item");
    QTest::mouseClick(list, Qt::LeftButton, {}, item.center());
}

void Pick(const QObject* root, const QString& listName, int index)
{
    // A missing list already fails the test inside Find; Pick then stops at its null check.
    Pick(Find<PickList>(root, listName), index);
}

void Click(const QObject* root, const QString& buttonName)
{
    auto* button = Find<QAbstractButton>(root, buttonName);
    // Find has already recorded a missing button; this check keeps the click from reaching a null
    // pointer.
    QVERIFY2(button, qPrintable("no button " + buttonName));
    QTest::mouseClick(button, Qt::LeftButton);
}

QString LabelText(const QObject* root, const QString& labelName)
{
    auto* label = Find<QLabel>(root, labelName);
    // A missing label gives a placeholder that names it, so the caller's comparison fails showing
    // which label was absent.
    return label ? label->text() : QStringLiteral("<missing %1>").arg(labelName);
}

void UseBuiltData()
{
#ifdef KAZERUMI_DATA_DIR
    // Builds without KAZERUMI_DATA_DIR leave the program folder as it was.
    SetProgramFolder(QStringLiteral(KAZERUMI_DATA_DIR));
#endif
}

void ShowScreen(QWidget& screen)
{
    screen.show();
    // A failed QVERIFY returns only from this helper; the calling test goes on with the failure
    // recorded.
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
}

void OpenScreen(TopicScreen& screen)
{
    screen.FormCreate();
    ShowScreen(screen);
}

void OpenTestMode(TopicScreen& screen, int menuIndex)
{
    OpenScreen(screen);
    Pick(&screen, QStringLiteral("ComboBox1"), menuIndex);
    auto* mode = Find<ModeButton>(&screen, QStringLiteral("CuteButton3"));
    QVERIFY(mode);
    // The button is clicked only when the screen is not already in test mode; the comparison then
    // confirms the mode reached Test.
    if (mode->mode() != ModeButton::Test)
        Click(&screen, QStringLiteral("CuteButton3"));
    QCOMPARE(mode->mode(), ModeButton::Test);
}

void EnterDigits(const QObject* root, const QStringList& listsHighToLow, qint64 value)
{
    // weight becomes 10 to the power of one less than the number of lists: three lists give 100,
    // so values 0 to 999 fit.
    qint64 weight = 1;
    for (int i = 1; i < listsHighToLow.size(); ++i)
        weight *= 10;
    QVERIFY2(value >= 0 && value < weight * 10, "the value does not fit the lists");
    for (const QString& list : listsHighToLow) {
        // Tracing 70 into three lists: weight 100 skips the first list, weight 10 picks 7, weight
        // 1 picks 0. A value of 0 picks 0 in the last list only.
        if (value >= weight || weight == 1)
            Pick(root, list, int(value / weight % 10));
        weight /= 10;
    }
}
