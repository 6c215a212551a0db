#pragma once
// The guide workbench's table header: the performance data board on the header's blue, 68
// high for fewer than five figures and 136 otherwise. Reports the height it needs whenever it
// changes. GUI thread; owned by the workbench's table.

#include "ECGuideWorkBenchDataPerformanceModel.h"

#include <QList>
#include <QWidget>
#include <functional>

class ECDataBoardView;

class ECWorkBenchTableHeaderView : public QWidget
{
    Q_OBJECT
public:
    explicit ECWorkBenchTableHeaderView(const QRect &frame = QRect(), QWidget *parent = nullptr);

    void setHeaderViewHeightBlock(std::function<void(double height)> block) { m_headerViewHeightBlock = std::move(block); }
    void setDataPerformanceList(const QList<ECGuideWorkBenchDataPerformanceInfoModel> &list);

    ECDataBoardView *dataBoardView() const { return m_dataBoardView; }
    double neededHeight() const { return m_neededHeight; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    std::function<void(double)> m_headerViewHeightBlock;
    ECDataBoardView *m_dataBoardView = nullptr;
    double m_boardHeight = 0;
    double m_neededHeight = 0;
};
