#pragma once
// The guide workbench's table header: a background picture, the performance data board over it
// (68 high for up to four figures, 136 for more) and below them a white card with the guide's
// common apps. New figures reload the apps; once they arrive the header tells the page the
// height it needs. A tap on the apps' "全部" tile shows the tab bar's "应用" tab. GUI thread;
// owned by the workbench's table.

#include "ECGuideWorkBenchDataPerformanceModel.h"

#include <QList>
#include <QWidget>
#include <functional>

class ECDataBoardView;
class ECGuideComAppController;
class QLabel;

class ECWorkBenchTableHeaderView : public QWidget
{
    Q_OBJECT
public:
    explicit ECWorkBenchTableHeaderView(const QRect &frame = QRect(), QWidget *parent = nullptr);

    void setHeaderViewHeightBlock(std::function<void(double height)> block) { m_headerViewHeightBlock = std::move(block); }
    const QList<ECGuideWorkBenchDataPerformanceInfoModel> &dataPerformanceList() const { return m_dataPerformanceList; }
    void setDataPerformanceList(const QList<ECGuideWorkBenchDataPerformanceInfoModel> &list);

    double dataBoardHeight() const { return m_dataBoardHeight; }
    void setDataBoardHeight(double height) { m_dataBoardHeight = height; }
    double commonAppHeight() const { return m_commonAppHeight; }
    void setCommonAppHeight(double height) { m_commonAppHeight = height; }

    // Made on first use and kept.
    QLabel *topContentView();
    ECDataBoardView *dataBoardView();
    ECGuideComAppController *commonAppController();

    // The height last reported to the page (0 before the first report).
    double neededHeight() const { return m_neededHeight; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutHeader();
    void commonAppHeightChanged(double contentHeight);

    std::function<void(double)> m_headerViewHeightBlock;
    QList<ECGuideWorkBenchDataPerformanceInfoModel> m_dataPerformanceList;
    double m_dataBoardHeight = 68;
    double m_commonAppHeight = 102;
    double m_neededHeight = 0;
    QLabel *m_topContentView = nullptr;
    ECDataBoardView *m_dataBoardView = nullptr;
    ECGuideComAppController *m_commonAppController = nullptr;
};
