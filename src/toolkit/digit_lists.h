// DigitLists: one pick list per place of an answer, and the "◆" list that
// submits it. The lists store one digit per place (0 until picked) and add
// them up with their place weights into the scaled answer.
#pragma once

#include "toolkit/pick_list.h"

#include <QObject>
#include <vector>

struct DigitPlace {
    QString name;    // the list's objectName ("ComboBox7")
    int x;           // left edge
    QString heading; // the place's name shown while nothing is picked ("百")
    // What a screen reader says for the list ("分母の十の位"); empty: made
    // from the headings by SpokenPlaceNames.
    QString spokenName = {};
};

// The names a screen reader says for digit lists headed, highest place first,
// by these headings: "万" "千" "百" "十" "一" up to the ones place become
// "百の位" and so on; after the ones place "一" "二" "三" "四" are the decimal
// places "小数第一位" and so on. Any other heading is said as it is (without
// blanks); a list without a heading is named by its place from the left.
QStringList SpokenPlaceNames(const QStringList& headings);

// What a screen reader says for the "◆" list that hands the answer in.
QString SubmitListName();

class DigitLists : public QObject
{
    Q_OBJECT
public:
    // places run from the highest to the lowest; submit.name empty: no "◆" list.
    DigitLists(QWidget* parent, const std::vector<DigitPlace>& places, const DigitPlace& submit,
               int y, const PickList::Look& look);

    int placeCount() const { return int(lists_.size()); }
    PickList* place(int indexHighToLow) const { return lists_.at(indexHighToLow); }
    PickList* submitList() const { return submit_; }

    int digit(int indexHighToLow) const { return digits_.at(indexHighToLow); }
    qint64 scaledAnswer() const;

    // New headings for the places, highest first, with the names a screen
    // reader says for them (empty: made from the headings).
    void setHeadings(const QStringList& headings, const QStringList& spokenNames = {});

    // Every stored digit back to 0.
    void clearDigits();
    // Removes every pick and shows the headings again.
    void clearPicks();
    void setVisible(bool visible);
    void setEnabled(bool enabled);

    // The place the point key jumps to: the first place after the gap left
    // for the decimal point between the lists; -1 when there is no such gap.
    int firstDecimalPlace() const { return firstDecimal_; }
    // Gives the keyboard to the highest place (a new problem is up).
    void focusFirst() { focusList(0); }

signals:
    void digitPicked(int indexHighToLow, int digit);
    void submitted();

protected:
    // The keys of a focused list: a digit picks it and moves one place to the
    // right, Backspace moves one place back, Enter picks "◆", "." goes to the
    // first decimal place. The focused list wears a thick frame.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void nameLists(const QStringList& headings, const QStringList& spokenNames);
    void focusList(int index);
    int listIndex(QObject* watched) const;

    std::vector<PickList*> lists_;
    std::vector<int> digits_;
    PickList* submit_ = nullptr;
    int firstDecimal_ = -1;
    QWidget* focusFrame_ = nullptr;
};
