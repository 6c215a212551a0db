#pragma once
// The my-customer card's strip: one customer card a page, 310 points a page, the start of the
// next card (or the "更多" tile) showing beyond the page's right edge, and the page dots under
// them. A swipe anywhere on the strip pages it; a tap lands on what shows under the finger.
// Reports a customer whose "详情" was tapped (item, NO) or the "更多" tile (none, YES). GUI
// thread; owned by its cell.

#include "ECGuiWorkBenchCustomerBehaviorModel.h"

#include <QList>
#include <QPoint>
#include <QSize>
#include <QWidget>

#include <functional>
#include <optional>

class ECPublicPageControl;
class ECWorkBenMyCustomerBehaviorInfo;
class ECWorkBenchMoreView;
class QScrollArea;

class ECWorkBenMyCustomerView : public QWidget
{
    Q_OBJECT
public:
    using TouchCustomerBlock =
        std::function<void(const std::optional<ECGuiWorkBenchCustomerBehaviorListModel> &customer, bool allCustomers)>;

    static constexpr int kPageWidth = 310;
    static constexpr int kStripHeight = 325;

    explicit ECWorkBenMyCustomerView(QWidget *parent = nullptr);

    const QList<ECGuiWorkBenchCustomerBehaviorListModel> &customerInfoList() const { return m_customerInfoList; }
    // Lays a page out for each customer; an empty list changes nothing.
    void setCustomerInfoList(const QList<ECGuiWorkBenchCustomerBehaviorListModel> &list);
    void setTouchCustomerActionBlock(TouchCustomerBlock block) { m_touchCustomerActionBlock = std::move(block); }

    QScrollArea *contentScrollView() const { return m_contentScrollView; }
    ECPublicPageControl *pageControl() const { return m_pageControl; }
    ECWorkBenchMoreView *moreDataView() const { return m_moreDataView; }
    QList<ECWorkBenMyCustomerBehaviorInfo *> customerViews() const;
    // The scrolled width: the pages end 10 points after the last card.
    QSize contentSize() const { return m_contentSize; }
    int contentOffset() const;
    // Shows page `page` (clamped to the pages there are), as a finished swipe does.
    void scrollToPage(int page);

    // The scroll came to rest: the dots show the page under the offset.
    void scrollViewDidEndDecelerating();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setOffset(int offset);
    int maxOffset() const;

    QList<ECGuiWorkBenchCustomerBehaviorListModel> m_customerInfoList;
    TouchCustomerBlock m_touchCustomerActionBlock;
    QScrollArea *m_contentScrollView = nullptr;
    QWidget *m_content = nullptr;
    ECPublicPageControl *m_pageControl = nullptr;
    ECWorkBenchMoreView *m_moreDataView = nullptr;
    QSize m_contentSize;
    // A drag in progress: where it started and the offset then.
    std::optional<QPoint> m_pressAt;
    int m_pressOffset = 0;
    bool m_dragging = false;
};
