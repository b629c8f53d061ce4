// PromptBlinker: one short blink of the prompt line.
#include "toolkit/prompt_blinker.h"

#include "toolkit/screen_style.h"

#include <QLabel>
#include <QTimer>

PromptBlinker::PromptBlinker(QLabel* prompt, int initialInterval, QObject* parent)
    : QObject(parent)
    , prompt_(prompt)
    , blinkTimer_(new QTimer(this))
{
    blinkTimer_->setObjectName(QStringLiteral("Timer2"));
    blinkTimer_->setInterval(initialInterval);
    connect(blinkTimer_, &QTimer::timeout, this, &PromptBlinker::Timer2Timer);
}

void PromptBlinker::start(const QString& text)
{
    setLabelText(prompt_, text);
    count_ = 0;
    // Switching on a timer that is already on keeps its period running.
    if (!blinkTimer_->isActive())
        blinkTimer_->start();
}

void PromptBlinker::Timer2Timer()
{
    ++count_;
    if (count_ >= 3) {
        blinkTimer_->stop();
        return;
    }
    if (count_ % 2 == 1) {
        prompt_->hide();
        blinkTimer_->setInterval(50);
    } else {
        prompt_->show();
        blinkTimer_->setInterval(500);
    }
}
