#pragma once
// "适用商品": the goods a coupon template applies to, ten a page with pull-to-refresh and paging;
// rows 80 high, a tap does nothing. Its bar's search button opens "ECSearchCouponsGoodsViewController"
// with the template. Pushed by class name from the coupon detail sheet with "cardTemplateId" (its
// only declared parameter). The list's automatic first refresh is off; the page starts page 1 itself
// once it is set up. Owns its view model (listViewModel). GUI thread.

#include "ECCouponsDetailGoodsViewModel.h"
#include "QNBaseGeneralTableController.h"

#include <memory>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class ECCouponsDetailGoodsViewController : public QNBaseGeneralTableController
{
    Q_OBJECT
    Q_PROPERTY(qint64 cardTemplateId READ cardTemplateId WRITE setCardTemplateId)

public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<qint64> cardTemplateId;
    };
    static ECCouponsDetailGoodsViewController *open(QWidget *from, const Args &args, bool animated = true);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECCouponsDetailGoodsViewController(QWidget *parent = nullptr);
    ~ECCouponsDetailGoodsViewController() override;

    ECCouponsDetailGoodsViewModel *viewModel() override { return listViewModel(); }
    ECCouponsDetailGoodsViewModel *listViewModel();
    qint64 cardTemplateId() const { return m_cardTemplateId; }
    void setCardTemplateId(qint64 id);

    // A search by name: later loads (load-more pages too) carry it; page 1 again now.
    void searchAction(const QString &text);
    // The bar's search button: the goods search of this template.
    void openGoodsSearch();

    void tableHeaderBeginRefreshing() override {}
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &) override;

protected:
    void viewDidLoad() override;
    // Whether the page puts its own title and search button up (the embedded search list does not).
    virtual bool isStandalonePage() const { return true; }
    // Starts a refresh from the top (the base's, which the page's own override turns off).
    void beginRefresh();

private:
    std::unique_ptr<ECCouponsDetailGoodsViewModel> m_listViewModel;
    qint64 m_cardTemplateId = 0;
};
