// Drill driver for the drill screen tests.
#include "support/drill_driver.h"

#include "drill/drill_grid.h"
#include "support/widget_driver.h"

#include <QHeaderView>
#include <QTest>

// Sets both choices before the start press, so the run begins with the chosen menu item and time
// limit already in place.
void StartDrill(QWidget& screen, int menuItem, int timeItem)
{
    Pick(&screen, QStringLiteral("ComboBox1"), menuItem);
    Pick(&screen, QStringLiteral("ComboBox2"), timeItem);
    Click(&screen, QStringLiteral("CuteButton3"));
}

QStringList DrillResults(const QWidget& screen)
{
    // The list order follows the labels, Label5 to Label8, so index 0 is always Label5's text.
    return {LabelText(&screen, QStringLiteral("Label5")), LabelText(&screen, QStringLiteral("Label6")),
            LabelText(&screen, QStringLiteral("Label7")), LabelText(&screen, QStringLiteral("Label8"))};
}

QStringList GridColumns(const DrillGrid& grid)
{
    QStringList columns;
    const QHeaderView* header = grid.horizontalHeader();
    // Walks the visual positions, so a column the user has moved appears where it is shown; each
    // is then mapped back to its logical index, which is what the model's header data and the
    // section size are keyed by.
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        // Hidden sections still have a visual position and are skipped here, so they never appear
        // in the list.
        if (header->isSectionHidden(logical))
            continue;
        // A column titled "KAI" and 80 pixels wide gives "KAI 80".
        columns << QStringLiteral("%1 %2")
                       .arg(grid.model()->headerData(logical, Qt::Horizontal).toString())
                       .arg(header->sectionSize(logical));
    }
    return columns;
}
