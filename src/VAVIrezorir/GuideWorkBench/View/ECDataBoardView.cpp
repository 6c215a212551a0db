/*
 * Arranges the guide's figures in a grid of cells and opens the page that belongs to a tapped one.
 * A new list replaces the old cells, with the font size and column count chosen from the number of
 * figures. Each cell reports its tap back to the board, which decides the target from the item's
 * code, a stored user setting and the data type.
 */
#include "ECDataBoardView.h"

#include "CTMediator_VAVIrezorir.h"
#include "ECDataBoardCell.h"
#include "ECGuideWorkBenchStyle.h"
#include "ECGuideWorkBenchViewModel.h"
#include "QNCommonTool.h"
#include "QNScreen.h"
#include "QNUserDefaults.h"

#include <QPointer>

namespace {
// The rows the workbench's table header gives the board (68 high for up to 4 figures, 136 for more).
constexpr int kShownRows = 2;
} // namespace

ECDataBoardView::ECDataBoardView(QWidget *parent) : QWidget(parent) {}

QList<ECDataBoardCell *> ECDataBoardView::cells() const
{
    // Only direct children count; the result is a separate list, so the rebuild can delete cells
    // while walking through it.
    return findChildren<ECDataBoardCell *>(QString(), Qt::FindDirectChildrenOnly);
}

void ECDataBoardView::setDataPerformanceList(const QList<ECGuideWorkBenchDataPerformanceInfoModel> &list)
{
    m_dataPerformanceList = list;
    const int n = int(list.size());
    // Zero figures would make the column count 0, and the width below is divided by it.
    if (n == 0)
        return;
    m_fontSize = n == 4 ? 25 : 30;
    // Four figures make one row of four in the smaller font; five make a row of three and a row of
    // two. On a screen 375 wide, four cells are 91 wide and start at x 5, 96, 187 and 278.
    m_columnCount = n <= 4 ? n : 3;
    m_cellWidth = (QNScreen::mainScreenWidth() - 10) / m_columnCount;
    // Deleted at once, not later, so that cells() reports just the new ones after the rebuild.
    for (ECDataBoardCell *old : cells())
        delete old;
    const double rowHeight = ECGuideWorkBenchStyle::kBoardRowHeight;
    // The header gives the board two rows at most: figures below them would never show, and a
    // list of thousands would make a widget of each.
    const int shown = qMin(n, kShownRows * m_columnCount);
    QPointer<ECDataBoardView> self(this);
    for (int i = 0; i < shown; ++i) {
        const int row = i / m_columnCount;
        const int column = i % m_columnCount;
        const QRect frame(int(column * m_cellWidth + 5), int(row * rowHeight), int(m_cellWidth), int(rowHeight));
        auto *cell = new ECDataBoardCell(frame, this);
        cell->setDataBoardActionBlock([self](const ECGuideWorkBenchDataPerformanceInfoModel &item) {
            if (self)
                self->dataBoardCellAction(item);
        });
        // The size goes first, because setInfoModel builds its text ranges from it.
        cell->setContentFont(m_fontSize);
        cell->setInfoModel(list.at(i));
        // A child added to a parent that is already visible stays hidden until it is shown.
        cell->show();
    }
}

void ECDataBoardView::dataBoardCellAction(const ECGuideWorkBenchDataPerformanceInfoModel &item)
{
    QObject *current = QNCommonTool::getCurrentVC();
    // The commission figure opens the reward account only while the stored switch is on. With the
    // switch off it is handled like the others, so data type 1 still opens the data page.
    if (item.code == QLatin1String("c10010")
        && QNUserDefaults::boolForKey(QString::fromLatin1(ECGuideWorkBenchViewModel::kTurnCommissionAccountDetailsKey))) {
        CTMediator_VAVIrezorir::goToECData_GuideRewardAccountDetailAction(current, nullptr);
    } else if (item.dataType == 1) {
        QVariantMap params{{QStringLiteral("selectIndex"), 0}, {QStringLiteral("bizType"), 1}};
        CTMediator_VAVIrezorir::goToECData_Main(current, &params);
    }
}

#include "moc_ECDataBoardView.cpp"
