// The parts the practice screens share.
#include "toolkit/practice_parts.h"

#include "services/digit_entry.h"
#include "services/sound_cue.h"
#include "toolkit/digit_lists.h"
#include "toolkit/screen_style.h"

#include <QLabel>

QLabel* makeTitle(QWidget* screen, const QString& title, const QString& subtitle, QPoint subtitleAt)
{
    // A null point (0,0) means no subtitle, so a subtitle cannot be placed at the window's origin.
    makeLabel(screen, QStringLiteral("Label1"), title, Palette::Navy, 27, true, 40, 28);
    if (subtitleAt.isNull())
        return nullptr;
    return makeLabel(screen, QStringLiteral("Label2"), subtitle, Palette::Subtitle, 24, true, subtitleAt.x(),
                     subtitleAt.y());
}

void showVerdict(QLabel* mark, bool right)
{
    // The mark's text is set before the announcement, so a screen reader reads the new mark; the
    // cue plays after it.
    setLabelText(mark, VerdictMark(right));
    announceLabel(mark);
    SoundCue(VerdictCue(right));
}

void connectPickCue(DigitLists* lists)
{
    // With lists as the connection's context, the connection ends when lists is destroyed. The
    // digit itself is not used.
    QObject::connect(lists, &DigitLists::digitPicked, lists, [] { SoundCue(CuePick); });
}
