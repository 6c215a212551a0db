#pragma once
// The my-customers card, row 3 of the guide workbench: one page per customer with its latest
// behaviour, paging dots under them, or the empty state that opens the customer groups. Made
// anew each time the row is shown and filled once. GUI thread; owned by the table.

#include "ECGuiWorkBenchCustomerBehaviorModel.h"
#include "QNBaseTableViewCell.h"

#include <QList>

class ECPublicPageControl;
class ECWbMineCustomerFreeView;
class ECWorkBenMyCustomerBehaviorInfo;
class QLabel;
class QScrollArea;

class ECWorkBenMyCustomerCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECWorkBenMyCustomerCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                     QWidget *parent = nullptr);

    const QList<ECGuiWorkBenchCustomerBehaviorListModel> &customerInfoList() const { return m_customerInfoList; }
    void setCustomerInfoList(const QList<ECGuiWorkBenchCustomerBehaviorListModel> &list);

    QLabel *titleLabel() const { return m_titleLabel; }
    ECWbMineCustomerFreeView *freeView() const { return m_freeView; }
    QScrollArea *pagesView() const { return m_pagesView; }
    ECPublicPageControl *pageControl() const { return m_pageControl; }
    QList<ECWorkBenMyCustomerBehaviorInfo *> customerViews() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layoutCard();
    void syncPage();

    QList<ECGuiWorkBenchCustomerBehaviorListModel> m_customerInfoList;
    QLabel *m_titleLabel = nullptr;
    ECWbMineCustomerFreeView *m_freeView = nullptr;
    QScrollArea *m_pagesView = nullptr;
    QWidget *m_pages = nullptr;
    ECPublicPageControl *m_pageControl = nullptr;
};
