// Finding widgets by objectName and using them as a child would.
#pragma once

#include <QLabel>
#include <QTest>
#include <QWidget>

class PickList;
class QAbstractButton;

// The widget of type T named name under root. A missing widget fails the
// running test (and returns nullptr); a test that expects a widget to be
// absent asks findChild itself.
template <class T>
T* Find(const QObject* root, const QString& name)
{
    T* widget = root->findChild<T*>(name);
    if (!widget) {
        const QByteArray message = QByteArray("no ") + T::staticMetaObject.className() + " named " + name.toUtf8();
        QTest::qFail(message.constData(), __FILE__, __LINE__);
    }
    return widget;
}

// Clicks item index of a pick list, as a mouse click on the list.
void Pick(PickList* list, int index);
void Pick(const QObject* root, const QString& listName, int index);

// Clicks a button by its name.
void Click(const QObject* root, const QString& buttonName);

// The text of a label by its name.
QString LabelText(const QObject* root, const QString& labelName);

// Points the program at the data the build made, for tests that read it.
void UseBuiltData();

class TopicScreen;

// Shows a screen and waits until it is on screen.
void ShowScreen(QWidget& screen);

// Shows a screen as the contents screen does: its reset, then shown.
void OpenScreen(TopicScreen& screen);

// Opens a lesson screen as the contents screen does (OpenScreen), picks item menuIndex of its menu "ComboBox1" and switches to test mode with
// the mode button "CuteButton3".
void OpenTestMode(TopicScreen& screen, int menuIndex);

// Enters value into the digit lists named highest place first, as a child
// would: the places above the value's leading digit stay unpicked, and the
// last list (the one that often completes the entry) is always picked.
void EnterDigits(const QObject* root, const QStringList& listsHighToLow, qint64 value);
