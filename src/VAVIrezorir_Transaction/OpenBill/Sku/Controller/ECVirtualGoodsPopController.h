#pragma once
// The bottom pop-up of a virtual goods (a paid coupon): the goods' image, title and price, a
// quantity fixed at 1, the coupon's details, the notice that it never enters the cart, and
// "立即购买", which confirms an order of exactly this goods through the cart service and opens
// the settlement page with it. Created by the cart service for one lookup; holds the SKU detail
// until it closes; deleted after its close. GUI thread.

#include "ECSkuSelectSumModel.h"
#include "ECTSBaseModalPresentationViewController.h"

#include <QList>
#include <QPair>
#include <QString>

class QLabel;
class QPushButton;
class QScrollArea;
class PZImageView;
class ECGoodsStepper;

class ECVirtualGoodsPopController : public ECTSBaseModalPresentationViewController
{
    Q_OBJECT
public:
    explicit ECVirtualGoodsPopController(const ECSkuSelectSumModel &goodsInfo, QWidget *parent = nullptr);

    // The coupon's detail rows (title, text) in their fixed order, rows without a text left out.
    static QList<QPair<QString, QString>> detailItems(const ECSkuSelectSumModel &goodsInfo);

    void handleClickBuyAction();
    void handleClickCloseAction() { dismiss(); }

    const QList<QPair<QString, QString>> &detailItemList() const { return m_detailItemList; }
    QWidget *containerView() const { return m_containerView; }
    QLabel *goodsTitleLabel() const { return m_goodsTitleLabel; }
    QLabel *goodsPriceLabel() const { return m_goodsPriceLabel; }
    QLabel *stockLabel() const { return m_stockLabel; }
    QPushButton *closeButton() const { return m_closeButton; }
    QPushButton *buyButton() const { return m_buyButton; }
    ECGoodsStepper *stepperView() const { return m_stepperView; }
    QList<QLabel *> detailTextLabels() const { return m_detailTextLabels; }
    QScrollArea *tableView() const { return m_tableView; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void addContentViews();
    void placeViews();

    ECSkuSelectSumModel m_skuModelInfo;
    QList<QPair<QString, QString>> m_detailItemList;
    QWidget *m_containerView = nullptr;
    PZImageView *m_goodsImageView = nullptr;
    QLabel *m_goodsTitleLabel = nullptr;
    QLabel *m_goodsPriceLabel = nullptr;
    QLabel *m_stockLabel = nullptr;
    QPushButton *m_closeButton = nullptr;
    QScrollArea *m_tableView = nullptr;
    QWidget *m_tableContent = nullptr;
    ECGoodsStepper *m_stepperView = nullptr;
    QList<QLabel *> m_detailTextLabels;
    QLabel *m_notice = nullptr;
    QPushButton *m_buyButton = nullptr;
    bool m_buying = false;
};
