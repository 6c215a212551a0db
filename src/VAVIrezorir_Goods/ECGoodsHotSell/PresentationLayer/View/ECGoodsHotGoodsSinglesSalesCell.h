#pragma once
// One row of the hot-selling ranking: the goods image (a tap opens the detail), name, the
// promotion and sales count, the guide's commission text, the price (sign in 13, figures in 15,
// both bold) and a share button. Goods not sold online say "当前商品暂不支持线上售卖" instead of
// sharing. Tells its delegate (0 image, 1 share). GUI thread; owned by its table.

#include "ECGoodsGoodsHotModel.h"
#include "QNBaseTableViewCell.h"

class ECGoodsHotGoodsSinglesSalesCell;
class PZImageView;
class QLabel;
class QPushButton;

class ECGoodsHotGoodsSinglesSalesCellDelegate
{
public:
    virtual ~ECGoodsHotGoodsSinglesSalesCellDelegate() = default;
    virtual void hotGoodsSinglesSalesCell(ECGoodsHotGoodsSinglesSalesCell *cell, const ECGoodsGoodsHotModelPtr &model,
                                          qint64 type) = 0;
};

class ECGoodsHotGoodsSinglesSalesCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECGoodsHotGoodsSinglesSalesCell(CellStyle style = CellStyle::Default,
                                                         const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    ECGoodsHotGoodsSinglesSalesCellDelegate *delegate = nullptr;
    QString currencySign = QStringLiteral("￥");
    // The count line of a row: "推广<n>次 | 已售<m>件".
    static QString countText(const ECGoodsGoodsHotModel &row);
    // The price as styled text: the sign bold 13, the rest bold 15, both "#61616a"; escaped.
    static QString moneyHtml(const QString &price, const QString &currencySign);

    void setIsLast(bool last);
    void imageAction();
    void cellRecommendAction();

    PZImageView *cellImageView() const { return m_cellImageView; }
    QLabel *cellTitleLabel() const { return m_cellTitleLabel; }
    QLabel *cellSubCountLabel() const { return m_cellSubCountLabel; }
    QLabel *cellAwardMoneyLabel() const { return m_cellAwardMoneyLabel; }
    QLabel *cellMoneyLabel() const { return m_cellMoneyLabel; }
    QWidget *cellSepLine() const { return m_cellSepLine; }
    QPushButton *shareButton() const { return m_shareButton; }
    ECGoodsGoodsHotModelPtr record() const;

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PZImageView *m_cellImageView = nullptr;
    QLabel *m_cellTitleLabel = nullptr;
    QLabel *m_cellSubCountLabel = nullptr;
    QLabel *m_cellAwardMoneyLabel = nullptr;
    QLabel *m_cellMoneyLabel = nullptr;
    QWidget *m_cellSepLine = nullptr;
    QPushButton *m_shareButton = nullptr;
};
