#pragma once
// The indicator pager of the trade and passenger-flow pages: the indicators as tiles, four to a
// page in two columns and two rows, pages side by side in a horizontally paging container with
// a left and a right arrow to turn them. One tile at a time is selected; a tap on another tile
// selects it and hands its indicator to the owner, which then loads that indicator's chart.
// The owner sets dataList, then the frame (height = `height()`), then calls upUI(). GUI thread.

#include "ECStatisticsBusinessBtn.h"
#include "ECStatisticsPassengerFlowModel.h"

#include <QList>
#include <QRect>
#include <QWidget>

class ECStatisticsPagingScrollView;
class QPushButton;

class ECStatisticsItemsPageViewDelegate
{
public:
    virtual ~ECStatisticsItemsPageViewDelegate() = default;
    virtual void statisticsBusinessPageView(const ECStatisticsPassengerFlowModelPtr &model) { Q_UNUSED(model) }
};

class ECStatisticsItemsPageView : public QWidget, public ECStatisticsBusinessBtnDelegate
{
    Q_OBJECT
public:
    static constexpr int kLeftBtnTag = 100;
    static constexpr int kRightBtnTag = 101;

    explicit ECStatisticsItemsPageView(QWidget *parent = nullptr);
    explicit ECStatisticsItemsPageView(const QRect &frame, QWidget *parent = nullptr);

    ECStatisticsPagingScrollView *scrollow() const { return m_scrollow; }
    QPushButton *leftBtn() const { return m_leftBtn; }
    QPushButton *rightBtn() const { return m_rightBtn; }
    int currentIndex() const { return m_currentIndex; }
    int totalPage() const { return m_totalPage; }
    const QList<ECStatisticsBusinessBtn *> &btnList() const { return m_btnList; }
    ECStatisticsItemsPageViewDelegate *delegate() const { return m_delegate; }
    void setDelegate(ECStatisticsItemsPageViewDelegate *delegate) { m_delegate = delegate; }
    const QList<ECStatisticsPassengerFlowModelPtr> &dataList() const { return m_dataList; }
    // Also fixes height(): 0 for none, 110 for one or two indicators, 235 for more.
    void setDataList(const QList<ECStatisticsPassengerFlowModelPtr> &dataList);
    // The height the owner gives the pager: 0, 110 or 235 (deliberately hides QWidget::height;
    // the widget's own is QWidget::height()).
    double height() const { return m_height; }

    // Lays out every page for the current bounds; back on the first page, no tile selected.
    void upUI();
    // Opens the page that holds item `position` (1-based) and sets the arrows.
    void turnToPageWithIndex(int position);
    // Marks the tile at `index` of btnList selected without telling the owner; an index
    // outside the last layout's tiles is ignored.
    void selectedBtn(qsizetype index);
    // The tile selected now, or null.
    ECStatisticsBusinessBtn *selectedTile() const;

    void resetFrames();
    void addOnePageView(int page, const QList<ECStatisticsPassengerFlowModelPtr> &array);
    void pageControllAction(QPushButton *sender);
    void upPageBtns(int page);
    void scrollViewDidScroll();

    void statisticsBusinessBtnView(ECStatisticsBusinessBtn *btn) override;

private:
    void addPageControllerBtns();
    double pageWidth() const;

    ECStatisticsPagingScrollView *m_scrollow = nullptr;
    QPushButton *m_leftBtn = nullptr;
    QPushButton *m_rightBtn = nullptr;
    int m_currentIndex = 0;
    int m_totalPage = 0;
    QList<ECStatisticsBusinessBtn *> m_btnList;
    ECStatisticsItemsPageViewDelegate *m_delegate = nullptr;
    QList<ECStatisticsPassengerFlowModelPtr> m_dataList;
    double m_height = 0;
};
