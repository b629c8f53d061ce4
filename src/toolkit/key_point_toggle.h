// KeyPointToggle: "ポイント" shows the screen's key-point memo, and hides it
// when pressed again. Hiding it brings back the prompt that stood before it
// was shown, so the prompt never points at a button that cannot be used.
#pragma once

#include <QString>

class QWidget;
class TopicScreen;

struct KeyPointMemo {
    QWidget* memo;
    int top;            // where the memo's top edge goes when shown
    QString showPrompt; // the prompt while it is shown
    // The prompt once it is hidden again. Left empty, the prompt that stood
    // before the memo was shown comes back (or one set while it was up); a
    // screen that works out the prompt for what can be done now passes that.
    QString hidePrompt = {};
};

void KeyPointToggle(TopicScreen* screen, const KeyPointMemo& memo);
