#pragma once
// One goods row of the stock-up list: check mark, picture (with the gift strip), title, count,
// specification, warehouse, unit price and the ship quantity, which opens the quantity editor
// when the row may be edited. A goods under after-sale is faded by a white mask that shows its
// after-sale state instead of the quantity. Built in code, 145 high (155 with the foot spacer).
// Owned by its table; GUI thread.

#include "ECOrderGoodsModel.h"
#include "QNBaseTableViewCell.h"

#include <functional>
#include <memory>

class PZImageView;
class QLabel;
class QPushButton;

class ECStockupGoodsCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr const char *kReuseIdentifier = "ECStockupGoodsCell";

    explicit ECStockupGoodsCell(CellStyle style = CellStyle::Default,
                                const QString &reuseIdentifier = QString::fromLatin1(kReuseIdentifier),
                                QWidget *parent = nullptr);
    ~ECStockupGoodsCell() override;

    static ECStockupGoodsCell *cellFromTableView(QNTableView *tableView);

    bool showCheck() const { return m_showCheck; }
    // Also moves the picture right of the check mark.
    void setShowCheck(bool show);
    bool showFootView() const { return m_showFootView; }
    void setShowFootView(bool show);
    bool canEdit() const { return m_canEdit; }
    // Whether the quantity area takes taps (a refused tap falls through to the row).
    void setCanEdit(bool canEdit);
    // Called when the quantity area is tapped.
    void setCallback(std::function<void()> callback) { m_callback = std::move(callback); }
    // The business line of the store the page works for: the warehouse shows for new retail
    // only. Set before the line.
    void setBisSignType(qint64 sign) { m_bisSignType = sign; }

    std::shared_ptr<ECOrderGoodsModel> goods() const;

    QPushButton *selectBtn() const { return m_selectBtn; }
    PZImageView *goodsImageView() const { return m_goodsImageView; }
    QLabel *giftsView() const { return m_giftsView; }
    QLabel *goodsNameLabel() const { return m_goodsNameLabel; }
    QLabel *goodsTotalLabel() const { return m_goodsTotalLabel; }
    QLabel *goodsDescribeLabel() const { return m_goodsDescribeLabel; }
    QWidget *lineView() const { return m_lineView; }
    QLabel *warehouseLabel() const { return m_warehouseLabel; }
    QLabel *priceLabel() const { return m_priceLabel; }
    QPushButton *deliveryNumBgView() const { return m_deliveryNumBgView; }
    QLabel *deliveryNumLabel() const { return m_deliveryNumLabel; }
    QWidget *maskView();
    bool isMaskShown() const { return m_maskView && !m_maskView->isHidden(); }
    QLabel *statusLabel();
    QWidget *footView() const { return m_footView; }

    void changeDeliveryNum();

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildViews();
    void updataLayout();

    bool m_showCheck = false;
    bool m_showFootView = false;
    bool m_canEdit = true;
    qint64 m_bisSignType = -1;
    std::function<void()> m_callback;

    QPushButton *m_selectBtn = nullptr;
    PZImageView *m_goodsImageView = nullptr;
    QLabel *m_giftsView = nullptr;
    QLabel *m_goodsNameLabel = nullptr;
    QLabel *m_goodsTotalLabel = nullptr;
    QLabel *m_goodsDescribeLabel = nullptr;
    QWidget *m_lineView = nullptr;
    QLabel *m_warehouseLabel = nullptr;
    QLabel *m_priceLabel = nullptr;
    QPushButton *m_deliveryNumBgView = nullptr;
    QLabel *m_deliveryNumLabel = nullptr;
    QLabel *m_rightImageView = nullptr;
    QWidget *m_maskView = nullptr;
    QLabel *m_statusLabel = nullptr;
    QWidget *m_footView = nullptr;
};
