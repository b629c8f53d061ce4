// DigitLists: the answer lists of the practice screens and the drills.
#include "toolkit/digit_lists.h"

#include "services/digit_entry.h"

QStringList SpokenPlaceNames(const QStringList& headings)
{
    static const QString wholePlaces = QStringLiteral("万千百十一");
    static const QString decimalPlaces = QStringLiteral("一二三四");
    QStringList names;
    bool afterOnes = false;
    for (int i = 0; i < headings.size(); ++i) {
        const QString heading = headings.at(i).trimmed();
        if (heading.isEmpty()) {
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
    nameLists(headings, spokenNames);
    if (!submit.name.isEmpty()) {
        submit_ = new PickList(parent, submit.name, {QStringLiteral("◆")}, submit.heading,
                               QPoint(submit.x, y), look);
        submit_->setSpokenName(submit.spokenName.isEmpty() ? SubmitListName() : submit.spokenName);
        connect(submit_, &PickList::picked, this, &DigitLists::submitted);
    }
}

qint64 DigitLists::scaledAnswer() const
{
    return AssembleScaledAnswer(digits_);
}

void DigitLists::setHeadings(const QStringList& headings, const QStringList& spokenNames)
{
    for (int i = 0; i < int(lists_.size()) && i < headings.size(); ++i)
        lists_[i]->setHeading(headings.at(i));
    nameLists(headings, spokenNames);
}

void DigitLists::nameLists(const QStringList& headings, const QStringList& spokenNames)
{
    const QStringList derived = SpokenPlaceNames(headings);
    for (int i = 0; i < int(lists_.size()) && i < derived.size(); ++i) {
        const QString given = spokenNames.value(i);
        lists_[i]->setSpokenName(given.isEmpty() ? derived.at(i) : given);
    }
}

void DigitLists::clearDigits()
{
    std::fill(digits_.begin(), digits_.end(), 0);
}

void DigitLists::clearPicks()
{
    for (PickList* list : lists_)
        list->clearPick();
    if (submit_)
        submit_->clearPick();
}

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
