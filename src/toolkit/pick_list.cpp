// PickList: the pick lists used for menus, times and answer digits.
#include "toolkit/pick_list.h"

#include "toolkit/screen_style.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

namespace {
const QColor kBorder{0x7f, 0x7f, 0x9f};
const QColor kPickedBackground{0xff, 0xd8, 0x6b};
constexpr int kFrame = 1;
// Text stands this far inside the frame, left and right.
constexpr int kEditInset = 4;
// Item text stands this far inside its row, left and right.
constexpr int kItemInset = 5;
// The width of the mark at the list's right edge that shows where the shown rows stand.
constexpr int kScrollMarkWidth = 4;
} // namespace

QStringList DigitItems()
{
    return {QStringLiteral("０"), QStringLiteral("１"), QStringLiteral("２"), QStringLiteral("３"),
            QStringLiteral("４"), QStringLiteral("５"), QStringLiteral("６"), QStringLiteral("７"),
            QStringLiteral("８"), QStringLiteral("９")};
}

PickList::Look MenuLook()
{
    // visibleRows keeps its default of -1, so every menu item has its own row and menus never
    // scroll.
    return {.width = 220, .rowHeight = 26, .pixelSize = 18, .editHeight = 28};
}

PickList::PickList(QWidget* parent, const QString& name, const QStringList& items,
                   const QString& heading, QPoint topLeft, const Look& look)
    : QWidget(parent)
    , items_(items)
    , heading_(heading)
    , look_(look)
    , font_(ScreenFont(look.pixelSize))
    , editText_(heading)
{
    setObjectName(name);
    setFont(font_);
    setFocusPolicy(Qt::NoFocus);
    // Digit lists (items of a character or so) read best centred; menus and
    // time lists read from the left, where their headings' leading blanks are
    // meant to count.
    const bool shortItems = std::all_of(items.begin(), items.end(), [](const QString& item) { return item.size() <= 3; });
    // With DigitItems each item is one character, so digit lists are centred. std::all_of is true
    // for an empty list, so a list with no items is centred too.
    alignment_ = shortItems ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter);
    // The height is the edit line, one row per shown item, and the frame above and below. For
    // MenuLook with 5 items: 28 + 5 * 26 + 2 = 160.
    setGeometry(topLeft.x(), topLeft.y(), look.width,
                look.editHeight + visibleRows() * look.rowHeight + 2 * kFrame);
    setAccessibleName(heading.trimmed());
}

void PickList::setSpokenName(const QString& name)
{
    spokenNameGiven_ = true;
    setAccessibleName(name);
}

int PickList::visibleRows() const
{
    // A positive visibleRows caps the rows at the item count; -1 or 0 gives every item a row. With
    // visibleRows 6, 10 items show 6 rows and 4 items show 4.
    return look_.visibleRows > 0 ? std::min(look_.visibleRows, int(items_.size())) : int(items_.size());
}

QString PickList::text() const
{
    return editText_;
}

void PickList::setHeading(const QString& heading)
{
    heading_ = heading;
    editText_ = heading;
    if (!spokenNameGiven_)
        setAccessibleName(heading.trimmed());
    update();
}

void PickList::setItemIndex(int index)
{
    // Any index outside the items, -1 included, acts as clearPick. No picked() signal is sent
    // either way.
    if (index < 0 || index >= items_.size()) {
        clearPick();
        return;
    }
    itemIndex_ = index;
    editText_ = items_.at(index);
    // The new pick is brought into view before repainting.
    scrollTo(index);
    update();
}

void PickList::clearPick()
{
    itemIndex_ = -1;
    editText_ = heading_;
    update();
}

void PickList::setBackground(const QColor& colour)
{
    background_ = colour;
    update();
}

QRect PickList::editRect() const
{
    return QRect(0, 0, look_.width, look_.editHeight);
}

// This is not const because scrollTo may move firstRow_ to bring the item into view.
QRect PickList::itemRect(int index)
{
    if (index < 0 || index >= items_.size())
        return {};
    scrollTo(index);
    // The row's top counts from the first shown row, so the rectangle matches where paintEvent
    // draws the item.
    return QRect(kFrame, look_.editHeight + kFrame + (index - firstRow_) * look_.rowHeight,
                 look_.width - 2 * kFrame, look_.rowHeight);
}

void PickList::scrollTo(int row)
{
    const int rows = visibleRows();
    // Rows are 0 only when there are no items.
    if (rows <= 0)
        return;
    // The view moves as little as needed. With 10 items, 4 rows and firstRow_ 0, scrolling to row
    // 7 sets firstRow_ to 4, which shows rows 4 to 7. The clamp then keeps firstRow_ between 0 and
    // items minus rows.
    if (row < firstRow_)
        firstRow_ = row;
    else if (row >= firstRow_ + rows)
        firstRow_ = row - rows + 1;
    firstRow_ = std::clamp(firstRow_, 0, std::max(0, int(items_.size()) - rows));
}

int PickList::rowAt(QPoint point) const
{
    const QRect rows(kFrame, look_.editHeight + kFrame, look_.width - 2 * kFrame, visibleRows() * look_.rowHeight);
    if (!rows.contains(point))
        return -1;
    // Integer division maps the height into the rows to a row. With rowHeight 26, a point 30
    // pixels below the rows' top is firstRow_ + 1.
    const int row = firstRow_ + (point.y() - rows.top()) / look_.rowHeight;
    return row < items_.size() ? row : -1;
}

void PickList::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font_);
    const QColor text = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text);
    // A list that cannot be picked keeps its ground and greys its text; the
    // picked row stays black on yellow.
    const QColor background = background_;

    // The edit line.
    const QRect edit = editRect();
    painter.fillRect(edit, background);
    painter.setPen(kBorder);
    // The rectangle is pulled in by one pixel at the right and bottom because a one-pixel pen's
    // outline reaches one pixel past the rectangle's width and height.
    painter.drawRect(edit.adjusted(0, 0, -1, -1));
    painter.setPen(text);
    painter.drawText(edit.adjusted(kFrame + kEditInset, kFrame, -kFrame - kEditInset, -kFrame), int(alignment_),
                     editText_);

    // The list, always open below it.
    const int rows = visibleRows();
    const QRect list(0, look_.editHeight, look_.width, rows * look_.rowHeight + 2 * kFrame);
    painter.fillRect(list, background);
    painter.setPen(kBorder);
    painter.drawRect(list.adjusted(0, 0, -1, -1));
    // The clip keeps long item text and the scroll mark inside the frame.
    painter.setClipRect(list.adjusted(kFrame, kFrame, -kFrame, -kFrame));
    for (int i = 0; i < rows && firstRow_ + i < items_.size(); ++i) {
        const int item = firstRow_ + i;
        const QRect row(kFrame, list.top() + kFrame + i * look_.rowHeight, look_.width - 2 * kFrame, look_.rowHeight);
        const bool picked = item == itemIndex_;
        if (picked)
            painter.fillRect(row, kPickedBackground);
        // The picked row's black pen is chosen for the yellow ground, whatever the palette's text
        // colour is.
        painter.setPen(picked ? QColor(Qt::black) : text);
        painter.drawText(row.adjusted(kItemInset, 0, -kItemInset, 0), int(alignment_), items_.at(item));
    }
    // Where the shown rows stand among all items, when not all fit.
    if (rows < items_.size()) {
        const int track = rows * look_.rowHeight;
        // The mark's length is the shown fraction of the track, at least 8 pixels. Its top moves
        // in proportion to firstRow_. With 4 rows of 18 and 10 items, the track is 72 and the mark
        // 28; at firstRow_ 6 its top is 44, so it ends at the track's bottom.
        const int height = std::max(8, track * rows / int(items_.size()));
        const int top = (track - height) * firstRow_ / std::max(1, int(items_.size()) - rows);
        painter.fillRect(QRect(list.right() - kFrame - kScrollMarkWidth + 1, list.top() + kFrame + top,
                               kScrollMarkWidth, height),
                         kBorder);
    }
}

void PickList::mousePressEvent(QMouseEvent* event)
{
    // Only the left button remembers a row; any other press clears it.
    pressedRow_ = event->button() == Qt::LeftButton ? rowAt(event->position().toPoint()) : -1;
}

void PickList::mouseReleaseEvent(QMouseEvent* event)
{
    // A click picks the row it was pressed and released on, as in a list.
    const int row = event->button() == Qt::LeftButton ? rowAt(event->position().toPoint()) : -1;
    // The press and the release must fall on the same row, so moving off the row before releasing
    // picks nothing.
    const bool same = row >= 0 && row == pressedRow_;
    pressedRow_ = -1;
    if (same)
        onClicked(row);
}

void PickList::wheelEvent(QWheelEvent* event)
{
    const int rows = visibleRows();
    // When every item has its row, the event is ignored, so Qt passes the wheel on to the parent
    // widget.
    if (rows >= items_.size()) {
        event->ignore();
        return;
    }
    // One notch of a usual wheel is 120 units. Turning it away from the user gives a positive
    // delta, which moves the view up.
    const int steps = event->angleDelta().y() / 120;
    const int before = firstRow_;
    firstRow_ = std::clamp(firstRow_ - steps, 0, int(items_.size()) - rows);
    if (firstRow_ != before)
        update();
}

void PickList::onClicked(int row)
{
    // Picking the current item again returns silently unless repick signals are on. setItemIndex
    // runs before the emit, so slots already see the new itemIndex and text.
    if (row < 0 || row >= items_.size() || (row == itemIndex_ && !repickSignals_))
        return;
    setItemIndex(row);
    emit picked(row);
}
