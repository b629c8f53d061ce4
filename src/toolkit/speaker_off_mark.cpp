// SpeakerOffMark: follows SoundIsAvailable().
#include "toolkit/speaker_off_mark.h"

#include "services/sound_cue.h"

#include <QPainter>
#include <QPolygonF>

namespace {
constexpr int kSide = 16;
} // namespace

SpeakerOffMark::SpeakerOffMark(QWidget* panel)
    : QWidget(panel)
{
    setObjectName(QStringLiteral("SpeakerOffMark"));
    // A 16×16 square at (4, 2) inside the parent panel.
    setGeometry(4, 2, kSide, kSide);
    setToolTip(toolTipText());
    setAccessibleName(toolTipText());
    // The mark starts from the current sound state and then follows each availabilityChanged
    // signal, so a mark made after sound was lost still shows.
    setVisible(!SoundIsAvailable());
    connect(SoundStatus::instance(), &SoundStatus::availabilityChanged, this,
            [this](bool available) { setVisible(!available); });
}

QString SpeakerOffMark::toolTipText()
{
    return QStringLiteral("音が出ません: スピーカーが見つかりません");
}

void SpeakerOffMark::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawing is in a 16-unit grid that is scaled to the widget's actual size.
    painter.scale(width() / double(kSide), height() / double(kSide));

    // The speaker: a box and its cone.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x40, 0x40, 0x60));
    painter.drawRect(QRectF(1, 6, 3, 4));
    // The cone widens from the box's right side at x 4 to a full height at x 8.
    painter.drawPolygon(QPolygonF{QPointF(4, 6), QPointF(8, 2.5), QPointF(8, 13.5), QPointF(4, 10)});

    // A red cross where the sound would come out.
    QPen cross(QColor(0xd0, 0x20, 0x20), 1.8, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(cross);
    // Two diagonals of a 5-unit square cross at (12.5, 8), right of the cone.
    painter.drawLine(QPointF(10, 5.5), QPointF(15, 10.5));
    painter.drawLine(QPointF(15, 5.5), QPointF(10, 10.5));
}
