#pragma once
// The hot-selling goods share sheet: the guide goods share sheet's twin for one hot goods
// record (the ranking's row, or the workbench hot goods card's record handed by name). It names
// its goods by the record's text id and has no task. GUI thread; once shown, its stack owns it.

#include "ECGoodsGoodsHotModel.h"
#include "ECPurchaseShareViewController.h"

#include <optional>

class ECHotGoodsShareViewController : public ECPurchaseShareViewController
{
    Q_OBJECT
public:
    struct Args
    {
        std::optional<ECGoodsGoodsHotModel> hotModel;
        std::optional<QString> pagename;
        std::optional<ECStoreContext> store;
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);
    static ECHotGoodsShareViewController *showFor(const Args &args);
    // A hot record handed by name: this page's record, a dictionary, or another page's record
    // with the same fields.
    static std::optional<ECGoodsGoodsHotModel> hotModelOf(const QVariant &value);

    Q_INVOKABLE explicit ECHotGoodsShareViewController(QWidget *parent = nullptr);

    std::optional<ECGoodsGoodsHotModel> hotModel;

protected:
    void fillViewModel() override;
    void openQRPage() override;
    void sendToCustomers() override;
};
