// DigitLists: the answer lists of the practice screens and the drills.
#include "toolkit/digit_lists.h"

#include "services/digit_entry.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>

// afterOnes turns on only once a whole-place "一" is seen, so the same character reads as the ones
// place before that point and as a decimal place after it. For example, headings 十, 一, 一 give 十の位,
// 一の位, 小数第一位. Once afterOnes is on, a whole-place heading such as 百 falls through and is said as
// it is.
QStringList SpokenPlaceNames(const QStringList& headings)
{
    static const QString wholePlaces = QStringLiteral("万千百十一");
    static const QString decimalPlaces = QStringLiteral("一二三四");
    QStringList names;
    bool afterOnes = false;
    for (int i = 0; i < headings.size(); ++i) {
        const QString heading = headings.at(i).trimmed();
        if (heading.isEmpty()) {
            // Counted from 1, so a blank third heading reads 左から3番目の数字.
            names << QStringLiteral("左から%1番目の数字").arg(i + 1);
        } else if (!afterOnes && heading.size() == 1 && wholePlaces.contains(heading)) {
            names << heading + QStringLiteral("の位");
            afterOnes = heading == QStringLiteral("一");
        } else if (afterOnes && heading.size() == 1 && decimalPlaces.contains(heading)) {
            names << QStringLiteral("小数第%1位").arg(heading);
        } else {
            names << heading;
        }
    }
    return names;
}

QString SubmitListName()
{
    return QStringLiteral("答え合わせ");
}

DigitLists::DigitLists(QWidget* parent, const std::vector<DigitPlace>& places,
                       const DigitPlace& submit, int y, const PickList::Look& look)
    : QObject(parent)
    , digits_(places.size(), 0)
{
    for (const DigitPlace& place : places) {
        auto* list = new PickList(parent, place.name, DigitItems(), place.heading, QPoint(place.x, y), look);
        // The index is taken before push_back, so it equals this list's slot. The lambda captures
        // it by value, so each list writes only its own entry in digits_, which starts sized to
        // places and all 0.
        const int index = int(lists_.size());
        connect(list, &PickList::picked, this, [this, index](int digit) {
            digits_[index] = digit;
            emit digitPicked(index, digit);
        });
        lists_.push_back(list);
    }
    QStringList headings;
    QStringList spokenNames;
    for (const DigitPlace& place : places) {
        headings << place.heading;
        spokenNames << place.spokenName;
    }
    // Names are made only after every heading is gathered, because where the ones place falls
    // depends on the whole sequence.
    nameLists(headings, spokenNames);
    if (!submit.name.isEmpty()) {
        submit_ = new PickList(parent, submit.name, {QStringLiteral("◆")}, submit.heading,
                               QPoint(submit.x, y), look);
        submit_->setSpokenName(submit.spokenName.isEmpty() ? SubmitListName() : submit.spokenName);
        connect(submit_, &PickList::picked, this, &DigitLists::submitted);
    }

    // The lists stand side by side at one step; the decimal point takes a
    // wider gap before the first decimal place.
    int step = 0;
    // step is the smallest gap between neighbouring lists. With fewer than two places it stays 0,
    // and the next loop does not run.
    for (std::size_t i = 1; i < places.size(); ++i) {
        const int gap = places[i].x - places[i - 1].x;
        if (step == 0 || gap < step)
            step = gap;
    }
    // The first gap wider than step*3/2 marks the decimal point. For example, x = 100, 150, 200,
    // 280 gives step 50 and a limit of 75, and the gap of 80 sets firstDecimal_ to 3.
    for (std::size_t i = 1; i < places.size() && firstDecimal_ < 0; ++i) {
        if (places[i].x - places[i - 1].x > step * 3 / 2)
            firstDecimal_ = int(i);
    }

    // One frame serves every list and moves to whichever list has focus. Mouse events pass through
    // it, so clicks still reach the list underneath.
    auto* frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("FocusFrame"));
    frame->setStyleSheet(QStringLiteral("#FocusFrame { border: 4px solid rgb(255, 120, 0); border-radius: 4px; "
                                        "background: transparent; }"));
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame->hide();
    focusFrame_ = frame;
    // The loop runs one past the last place so that its final turn handles submit_, which is
    // skipped when there is no "◆" list.
    for (std::size_t i = 0; i <= lists_.size(); ++i) {
        PickList* list = i < lists_.size() ? lists_[i] : submit_;
        if (!list)
            continue;
        list->setFocusPolicy(Qt::StrongFocus);
        list->installEventFilter(this);
    }
}

int DigitLists::listIndex(QObject* watched) const
{
    for (std::size_t i = 0; i < lists_.size(); ++i) {
        if (lists_[i] == watched)
            return int(i);
    }
    // Checking submit_ as well stops a null watched object from matching a null submit_. The
    // submit list's index is one past the last place.
    return watched == submit_ && submit_ ? int(lists_.size()) : -1;
}

void DigitLists::focusList(int index)
{
    if (index < 0)
        return;
    // Any index at or past lists_.size() means submit_, so a digit on the last place moves focus
    // to "◆". A hidden or disabled list leaves focus where it is.
    PickList* list = index < int(lists_.size()) ? lists_[std::size_t(index)] : submit_;
    if (list && list->isEnabled() && list->isVisible())
        list->setFocus(Qt::OtherFocusReason);
}

bool DigitLists::eventFilter(QObject* watched, QEvent* event)
{
    const int index = listIndex(watched);
    if (index < 0)
        return QObject::eventFilter(watched, event);
    auto* list = static_cast<PickList*>(watched);
    // The frame follows the list on Move and Show too. The -5 margin puts its 4-pixel border just
    // outside the list.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::Move || event->type() == QEvent::Show) {
        if (list->hasFocus()) {
            focusFrame_->setGeometry(list->geometry().adjusted(-5, -5, 5, 5));
            focusFrame_->show();
            focusFrame_->raise();
        }
    } else if (event->type() == QEvent::FocusOut || event->type() == QEvent::Hide) {
        focusFrame_->hide();
    } else if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool isSubmit = index == int(lists_.size());
        // Digit keys on the "◆" list are not caught and fall through to the default handling.
        if (key->key() >= Qt::Key_0 && key->key() <= Qt::Key_9 && !isSubmit) {
            list->pickAsChild(key->key() - Qt::Key_0);
            focusList(index + 1);
            return true;
        }
        // Backspace only moves focus back and does not change any stored digit. On the highest
        // place, focusList(-1) does nothing.
        if (key->key() == Qt::Key_Backspace) {
            focusList(index - 1);
            return true;
        }
        // Enter works from any list, not only from "◆", by picking its single item.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && submit_) {
            submit_->pickAsChild(0);
            return true;
        }
        if ((key->key() == Qt::Key_Period || key->key() == Qt::Key_Comma) && firstDecimal_ >= 0) {
            focusList(firstDecimal_);
            return true;
        }
    }
    // Returning the base result (false) lets the list handle every event that was not consumed
    // above.
    return QObject::eventFilter(watched, event);
}

qint64 DigitLists::scaledAnswer() const
{
    return AssembleScaledAnswer(digits_);
}

void DigitLists::setHeadings(const QStringList& headings, const QStringList& spokenNames)
{
    // Headings beyond the number of lists are ignored, and lists without a heading entry keep
    // their old heading.
    for (int i = 0; i < int(lists_.size()) && i < headings.size(); ++i)
        lists_[i]->setHeading(headings.at(i));
    nameLists(headings, spokenNames);
}

void DigitLists::nameLists(const QStringList& headings, const QStringList& spokenNames)
{
    const QStringList derived = SpokenPlaceNames(headings);
    for (int i = 0; i < int(lists_.size()) && i < derived.size(); ++i) {
        // value(i) gives an empty string past the end of spokenNames, so missing names fall back
        // to the derived ones.
        const QString given = spokenNames.value(i);
        lists_[i]->setSpokenName(given.isEmpty() ? derived.at(i) : given);
    }
}

void DigitLists::clearDigits()
{
    // Only the stored digits are reset; the lists' visible picks stay, so callers pair this with
    // clearPicks when both must go.
    std::fill(digits_.begin(), digits_.end(), 0);
}

void DigitLists::clearPicks()
{
    for (PickList* list : lists_)
        list->clearPick();
    if (submit_)
        submit_->clearPick();
}

// The "◆" list is included, so the whole answer row shows or hides together.
void DigitLists::setVisible(bool visible)
{
    for (PickList* list : lists_)
        list->setVisible(visible);
    if (submit_)
        submit_->setVisible(visible);
}

void DigitLists::setEnabled(bool enabled)
{
    for (PickList* list : lists_)
        list->setEnabled(enabled);
    if (submit_)
        submit_->setEnabled(enabled);
}
