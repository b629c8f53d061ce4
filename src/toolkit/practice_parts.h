// What the practice screens share: the prompts every lesson screen uses, the
// decimal-point label text, the title line, the verdict and the pick cue.
// Handlers stay with each screen (their behaviour differs); these are the
// pieces that read the same everywhere.
#pragma once

#include <QPoint>
#include <QString>

class DigitLists;
class QLabel;
class QWidget;

namespace Prompt {
inline const QString Menu = QStringLiteral("「メニュー」を選んでね！");
inline const QString Next = QStringLiteral("「次へ」ボタンで進めてね！");
} // namespace Prompt

// The vertical text of the label beside the answer lists that marks the point.
inline const QString kDecimalPointText = QStringLiteral("小\n数\n点");

// The screen's title "Label1" (navy, 27 px, bold, at 40,28) and, when
// subtitleAt is given, its subtitle "Label2" (24 px, bold) at subtitleAt.
// Returns the subtitle label (nullptr without one).
QLabel* makeTitle(QWidget* screen, const QString& title, const QString& subtitle = QString(),
                  QPoint subtitleAt = QPoint());

// Writes "○" or "×" into the verdict label and plays the chime or the buzz.
void showVerdict(QLabel* mark, bool right);

// Every digit picked in the lists plays the pick cue.
void connectPickCue(DigitLists* lists);
