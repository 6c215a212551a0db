#pragma once
// A row of the ship page's goods list: one order line with its picture, tags and title, ordered
// quantity, specification, warehouse, unit price and quantity to ship, an optional check mark,
// a gap below it and, for a line in after-sale, a pale mask with the state's name. It decides
// nothing about the choice: it shows what the list keeps in the line, and a tap on its quantity
// box calls `callback` (the list opens the quantity editor). GUI thread; owned and reused by its
// table.

#include "ECOrderGoodsModel.h"
#include "QNBaseTableViewCell.h"

#include <functional>
#include <memory>

class ECTagView;
class PZImageView;
class QLabel;
class QPushButton;

class ECOrderSendGoodsListCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECOrderSendGoodsListCell(CellStyle style = CellStyle::Default,
                                      const QString &reuseIdentifier = QStringLiteral("ECOrderSendGoodsListCell"),
                                      QWidget *parent = nullptr);

    bool showCheck() const { return m_showCheck; }
    void setShowCheck(bool show);
    bool showFootView() const { return m_showFootView; }
    void setShowFootView(bool show);
    bool canEdit() const { return m_canEdit; }
    // The quantity box takes taps exactly when on; off, a tap on it is a tap on the row.
    void setCanEdit(bool can);
    void setCallback(std::function<void()> callback) { m_callback = std::move(callback); }

    // The business line of the store the page works for: the warehouse shows for new retail only.
    // Set before the line.
    void setBisSignType(qint64 sign) { m_bisSignType = sign; }
    qint64 bisSignType() const { return m_bisSignType; }
    // Hands over the line and fills the row (through setBaseModel).
    void setGoodsModel(const std::shared_ptr<ECOrderGoodsModel> &line);
    const std::shared_ptr<ECOrderGoodsModel> &goodsModel() const { return m_line; }
    // Takes `line` as the row's line without filling the row again: for a line equal to the one
    // shown, after the list made its lines anew.
    void keepGoodsModel(const std::shared_ptr<ECOrderGoodsModel> &line)
    {
        m_line = line;
        keepBaseModel(line);
    }

    // The quantity box's tap.
    void changeDeliveryNum();

    QPushButton *selectBtn() const { return m_selectBtn; }
    PZImageView *goodsImageView() const { return m_goodsImageView; }
    ECTagView *goodsNameLabel() const { return m_goodsNameLabel; }
    QLabel *goodsDescribeLabel() const { return m_goodsDescribeLabel; }
    QLabel *goodsTotalLabel() const { return m_goodsTotalLabel; }
    QWidget *lineView() const { return m_lineView; }
    QLabel *warehouseLabel() const { return m_warehouseLabel; }
    QLabel *priceLabel() const { return m_priceLabel; }
    QPushButton *deliveryNumBgView() const { return m_deliveryNumBgView; }
    QLabel *deliveryNumLabel() const { return m_deliveryNumLabel; }
    QLabel *rightImageView() const { return m_rightImageView; }
    QLabel *statusLabel() const { return m_statusLabel; }
    QWidget *footView() const { return m_footView; }
    // Made on first read.
    QWidget *maskView();
    bool hasMaskView() const { return m_maskView != nullptr; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildViews();
    void layoutViews();
    void updateCheckImage();

    bool m_showCheck = false;
    bool m_showFootView = false;
    bool m_canEdit = true;
    std::function<void()> m_callback;
    std::shared_ptr<ECOrderGoodsModel> m_line;
    qint64 m_bisSignType = -1;

    QPushButton *m_selectBtn = nullptr;
    PZImageView *m_goodsImageView = nullptr;
    ECTagView *m_goodsNameLabel = nullptr;
    QLabel *m_goodsDescribeLabel = nullptr;
    QLabel *m_goodsTotalLabel = nullptr;
    QWidget *m_lineView = nullptr;
    QLabel *m_warehouseLabel = nullptr;
    QLabel *m_priceLabel = nullptr;
    QPushButton *m_deliveryNumBgView = nullptr;
    QLabel *m_deliveryNumLabel = nullptr;
    QLabel *m_rightImageView = nullptr;
    QLabel *m_statusLabel = nullptr;
    QWidget *m_footView = nullptr;
    QWidget *m_maskView = nullptr;
};
