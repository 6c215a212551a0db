/*
 * Finds a row's centre in viewport coordinates and taps it there through QNTestInput, scrolling
 * first when needed.
 */
#include "QNTestTable.h"

#include "QNTableView.h"
#include "QNTestInput.h"

#include <QLabel>
#include <QTest>

namespace QNTestTable {

QString emptyText(const QNTableView *table)
{
    QWidget *empty = table->emptyDataSetView();
    if (!empty || !empty->isVisible())
        return QString();
    // The search covers nested labels too, and hidden or blank ones are passed over.
    for (QLabel *label : empty->findChildren<QLabel *>())
        if (label->isVisible() && !label->text().isEmpty())
            return label->text();
    return QString();
}

bool tapRow(QNTableView *table, QNIndexPath indexPath, const char *file, int line)
{
    // The section is checked before its row count is asked for.
    if (!table || indexPath.section >= table->numberOfSections()
        || indexPath.row >= table->numberOfRowsInSection(indexPath.section)) {
        QTest::qFail(qPrintable(QStringLiteral("the table has no row %1 in section %2")
                                    .arg(indexPath.row).arg(indexPath.section)),
                     file, line);
        return false;
    }
    // Computed anew at each use, because scrolling changes the offset: a centre at y 500 with an
    // offset of 300 lies at 200 in the viewport.
    const auto rowCentre = [&] {
        const QRectF rect = table->rectForRowAtIndexPath(indexPath);
        return QPoint(int(rect.center().x()), int(rect.center().y()) - table->contentOffsetY());
    };
    // A partly shown row whose centre is already inside is tapped without scrolling.
    if (!table->viewport()->rect().contains(rowCentre()))
        table->scrollToRowAtIndexPath(indexPath);
    // A table that slides in (a sheet, a level of a picker) is tapped once it is in place.
    return QNTestInput::settle(table->viewport(), rowCentre(), file, line)
        && QNTestInput::tap(table->viewport(), rowCentre(), file, line);
}

} // namespace QNTestTable
