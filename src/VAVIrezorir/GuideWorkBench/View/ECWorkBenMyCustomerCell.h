#pragma once
// The my-customers row of the guide workbench (row 3): the title "我的客户" over the strip of
// customer cards, or the empty card while the guide has no customer activity. Opens the pages
// its taps ask for: a customer's detail, the guide's customer clues ("更多") and the customer
// groups (the empty card). Made anew each time the row is shown and filled once. GUI thread;
// owned by the table.

#include "ECGuiWorkBenchCustomerBehaviorModel.h"
#include "QNBaseTableViewCell.h"

#include <QList>

#include <optional>

class ECPublicPageControl;
class ECWbMineCustomerFreeView;
class ECWorkBenMyCustomerBehaviorInfo;
class ECWorkBenMyCustomerView;
class QLabel;

class ECWorkBenMyCustomerCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECWorkBenMyCustomerCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                     QWidget *parent = nullptr);

    const QList<ECGuiWorkBenchCustomerBehaviorListModel> &customerInfoList() const { return m_customerInfoList; }
    void setCustomerInfoList(const QList<ECGuiWorkBenchCustomerBehaviorListModel> &list, bool read = true);

    QLabel *titleLabel() const { return m_titleLabel; }
    ECWbMineCustomerFreeView *freeView() const { return m_freeView; }
    ECWorkBenMyCustomerView *myCustomerView() const { return m_myCustomerView; }
    ECPublicPageControl *pageControl() const;
    QList<ECWorkBenMyCustomerBehaviorInfo *> customerViews() const;

    // A tap of the strip: the customer's detail, or with `allCustomers` the customer clues.
    void touchCustomer(const std::optional<ECGuiWorkBenchCustomerBehaviorListModel> &customer, bool allCustomers);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutCard();

    QList<ECGuiWorkBenchCustomerBehaviorListModel> m_customerInfoList;
    QLabel *m_titleLabel = nullptr;
    ECWorkBenMyCustomerView *m_myCustomerView = nullptr;
    ECWbMineCustomerFreeView *m_freeView = nullptr;
};
