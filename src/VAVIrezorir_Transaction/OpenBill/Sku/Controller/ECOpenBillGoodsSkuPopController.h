#pragma once
// The SKU choice of a goods, in choose-only mode: one entry per SKU (its attribute values, its
// stock), a confirm button that hands back the chosen SKU and its attribute value texts and
// closes. Confirm waits until a SKU is chosen. A pop-up over the key window's page; deleted
// after it closes. GUI thread.

#include "ECModalPresentationViewController.h"
#include "ECSkuSelectSumModel.h"

#include <QStringList>

#include <functional>

class QPushButton;

class ECOpenBillGoodsSkuPopController : public ECModalPresentationViewController
{
    Q_OBJECT
public:
    using ClickButtonBlock = std::function<void(const ECSkuSelectSkuValueVosModel &sku, const QStringList &values)>;

    static ECOpenBillGoodsSkuPopController *loadSkuPopControllerWithSkuModel(const ECSkuSelectSumModel &skuModel,
                                                                             ClickButtonBlock clickButtonBlock);

    QList<QPushButton *> skuButtons() const { return m_skuButtons; }
    QPushButton *confirmButton() const { return m_confirmButton; }
    // The attribute value texts of a SKU, in attribute order.
    static QStringList attributeValues(const ECSkuSelectSkuValueVosModel &sku);

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    explicit ECOpenBillGoodsSkuPopController(QWidget *parent = nullptr);
    void choose(qsizetype index);
    void placeViews();

    ECSkuSelectSumModel m_skuModel;
    ClickButtonBlock m_clickButtonBlock;
    qsizetype m_chosen = -1;
    QWidget *m_panel = nullptr;
    QList<QPushButton *> m_skuButtons;
    QPushButton *m_confirmButton = nullptr;
};
