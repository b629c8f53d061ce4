// The record texts every drill shares.
#include "services/drill_record.h"

#include "services/digit_entry.h"

QString DrillMark(bool right)
{
    return QStringLiteral(" ") + VerdictMark(right);
}
