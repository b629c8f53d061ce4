// PickList: an edit line over a list that is always open.
// The edit line shows the picked item, or the list's heading ("百", "一",
// "メニュー") while nothing is picked. picked() fires only when the child picks
// an item that differs from the current pick, as a list's change event does;
// changing the pick from code fires nothing.
// It is one light widget that paints its edit line and its rows itself: the
// screens have dozens of these lists, and a line edit over a list view each
// made opening a screen many times slower.
#pragma once

#include <QColor>
#include <QFont>
#include <QStringList>
#include <QWidget>

class PickList : public QWidget
{
    Q_OBJECT
public:
    struct Look {
        int width = 28;
        int rowHeight = 18;
        int visibleRows = -1; // -1: every item has its row; fewer rows scroll with the wheel
        int pixelSize = 16;
        int editHeight = 22;
    };

    PickList(QWidget* parent, const QString& name, const QStringList& items, const QString& heading,
             QPoint topLeft, const Look& look);

    // The text of the edit line, as a reader of the widget sees it.
    QString text() const;

    // The heading shown while nothing is picked; setting it also shows it now.
    // Until setSpokenName is called, the heading without its blanks is also
    // the name a screen reader says for the list.
    void setHeading(const QString& heading);
    QString heading() const { return heading_; }

    // The picked position, -1 while nothing is picked.
    int itemIndex() const { return itemIndex_; }
    void setItemIndex(int index);

    // Removes the pick and puts the heading back into the edit line.
    void clearPick();

    // The name a screen reader says for the list: the place of a digit list ("百の位", "分子"), what a menu or time list chooses.
    void setSpokenName(const QString& name);

    QStringList items() const { return items_; }

    // The ground of the edit line and the rows (white unless set); the
    // picked row keeps its yellow.
    void setBackground(const QColor& colour);
    QColor background() const { return background_; }

    // Where item index stands in the widget now (scrolled into view first
    // when the list shows fewer rows than it has items); empty for no item.
    QRect itemRect(int index);
    // The edit line's rectangle in the widget.
    QRect editRect() const;

    // When on, picked() fires also when the child picks the item already
    // picked: for a list whose pick judges the entry, so that a correction
    // made in another list can be judged without changing this one.
    void setRepickSignals(bool on) { repickSignals_ = on; }

    // Picks item index as a click on its row does (the keyboard's way in).
    void pickAsChild(int index) { onClicked(index); }

signals:
    void picked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void onClicked(int row);
    // The item under a point of the widget, or -1.
    int rowAt(QPoint point) const;
    int visibleRows() const;
    void scrollTo(int row);

    QStringList items_;
    QString heading_;
    int itemIndex_ = -1;
    bool repickSignals_ = false;
    Look look_;
    QFont font_;
    Qt::Alignment alignment_;
    QString editText_;
    QColor background_{Qt::white};
    int firstRow_ = 0;   // the top row shown, when the list scrolls
    int pressedRow_ = -1;
    bool spokenNameGiven_ = false;
};

// The ten items "０" to "９": the item's position is the digit.
QStringList DigitItems();

// How every screen's sub-topic menu looks.
PickList::Look MenuLook();
