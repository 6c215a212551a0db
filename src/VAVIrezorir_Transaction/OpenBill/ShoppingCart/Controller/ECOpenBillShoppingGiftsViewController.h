#pragma once
// The bottom sheet in which the cashier sees the gift goods of a gift activity that the cart
// meets, and gives them ("赠送") or not ("不赠送"). It sends nothing: the choice goes back through
// the dismiss block, which only the two action buttons call, each once, before the sheet closes.
// The cross and the dimmed area close it without a choice. Over the key window's page; deleted
// after it closes. GUI thread.

#include "ECModalPresentationViewController.h"
#include "ECOpenBillShoppingCartResponseModel.h"
#include "QNTableView.h"

#include <QList>

#include <functional>

class QLabel;
class QNButton;

class ECOpenBillShoppingGiftsViewController : public ECModalPresentationViewController,
                                              public QNTableViewDataSource,
                                              public QNTableViewDelegate
{
    Q_OBJECT
public:
    using DismissBlock = std::function<void(bool give)>;

    static ECOpenBillShoppingGiftsViewController *
    showControllerWithTitle(const QString &title, const QList<ECOpenBillShoppingCartSingleGoodsModel> &dataList,
                            DismissBlock dismissBlock);

    void givingGifts(bool give);
    void closeAction();

    QWidget *bgView() const { return m_bgView; }
    QLabel *sheetTitle() const { return m_sheetTitle; }
    QNButton *closeBtn() const { return m_closeBtn; }
    QNButton *givingBtn() const { return m_givingBtn; }
    QNButton *unGivingBtn() const { return m_unGivingBtn; }
    QNTableView *tableView();
    const QList<ECOpenBillShoppingCartSingleGoodsModel> &dataList() const { return m_dataList; }

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    explicit ECOpenBillShoppingGiftsViewController(QWidget *parent = nullptr);
    QNButton *getButton(const QString &title);
    void setupLayoutSubViews();

    QWidget *m_bgView = nullptr;
    QLabel *m_sheetTitle = nullptr;
    QNButton *m_closeBtn = nullptr;
    QNButton *m_givingBtn = nullptr;
    QNButton *m_unGivingBtn = nullptr;
    QNTableView *m_tableView = nullptr;
    DismissBlock m_dismissBlock;
    QList<ECOpenBillShoppingCartSingleGoodsModel> m_dataList;
};
