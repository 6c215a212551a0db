#include "ECWorkBenchTableHeaderView.h"

#include "ECDataBoardView.h"
#include "ECGuideWorkBenchStyle.h"
#include "QNScreen.h"

namespace {
constexpr double kTableHeaderBottom = 15;
} // namespace

ECWorkBenchTableHeaderView::ECWorkBenchTableHeaderView(const QRect &frame, QWidget *parent) : QWidget(parent)
{
    setGeometry(frame);
    setObjectName(QStringLiteral("guideTableHeader"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#guideTableHeader { background: %1; }")
                      .arg(ECGuideWorkBenchStyle::css(ECGuideWorkBenchStyle::kBlueHeader)));
    m_dataBoardView = new ECDataBoardView(this);
}

void ECWorkBenchTableHeaderView::setDataPerformanceList(const QList<ECGuideWorkBenchDataPerformanceInfoModel> &list)
{
    m_dataBoardView->setDataPerformanceList(list);
    // The board keeps its figures for an empty list, and so its height.
    if (!list.isEmpty())
        m_boardHeight = list.size() < 5 ? ECGuideWorkBenchStyle::kBoardRowHeight : 2 * ECGuideWorkBenchStyle::kBoardRowHeight;
    m_dataBoardView->setGeometry(0, 0, int(QNScreen::mainScreenWidth()), int(m_boardHeight));
    const double needed = m_boardHeight + kTableHeaderBottom;
    if (needed != m_neededHeight) {
        m_neededHeight = needed;
        if (m_headerViewHeightBlock)
            m_headerViewHeightBlock(needed);
    }
}

void ECWorkBenchTableHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_dataBoardView->resize(width(), int(m_boardHeight));
}
