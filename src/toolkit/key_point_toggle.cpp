// KeyPointToggle: show or hide a screen's key-point memo.
#include "toolkit/key_point_toggle.h"

#include "services/sound_cue.h"
#include "toolkit/topic_screen.h"

#include <QVariant>
#include <QWidget>

namespace {
// The memo keeps the prompt that stood when it was shown.
const char* const kPromptBefore = "promptBeforeMemo";
} // namespace

void KeyPointToggle(TopicScreen* screen, const KeyPointMemo& memo)
{
    if (!memo.memo->isHidden()) {
        memo.memo->hide();
        const QVariant before = memo.memo->property(kPromptBefore);
        memo.memo->setProperty(kPromptBefore, QVariant());
        if (!memo.hidePrompt.isEmpty())
            screen->setPrompt(memo.hidePrompt);
        else if (screen->promptText() != memo.showPrompt || !before.isValid())
            // A prompt set while the memo was up (an answer judged meanwhile)
            // is newer than the one before it, and stays.
            screen->setPrompt(screen->promptText());
        else
            screen->setPrompt(before.toString());
        SoundCue(CueNewProblem);
        return;
    }
    memo.memo->setProperty(kPromptBefore, screen->promptText());
    memo.memo->move(memo.memo->x(), memo.top);
    memo.memo->show();
    memo.memo->raise();
    screen->setPrompt(memo.showPrompt);
    SoundCue(CueMemoShown);
}
