#pragma once
// "适用门店": the stores a coupon template applies to, ten a page with pull-to-refresh and paging;
// one plain row per store with its name, 50 high, a tap does nothing. Pushed by class name from the
// coupon detail sheet with "cardTemplateId" (its only declared parameter). Owns its view model.
// GUI thread.

#include "ECCouponsDetailStoreViewModel.h"
#include "QNBaseGeneralTableController.h"

#include <memory>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class ECCouponsDetailStoreViewController : public QNBaseGeneralTableController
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
    static ECCouponsDetailStoreViewController *open(QWidget *from, const Args &args, bool animated = true);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    static constexpr int kRowHeight = 50;

    Q_INVOKABLE explicit ECCouponsDetailStoreViewController(QWidget *parent = nullptr);
    ~ECCouponsDetailStoreViewController() override;

    ECCouponsDetailStoreViewModel *viewModel() override;
    qint64 cardTemplateId() const { return m_cardTemplateId; }
    void setCardTemplateId(qint64 id);

    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &) override { return kRowHeight; }

protected:
    void viewDidLoad() override;

private:
    std::unique_ptr<ECCouponsDetailStoreViewModel> m_viewModel;
    qint64 m_cardTemplateId = 0;
};
