#pragma once
// One goods or gift line of the settlement's goods module: picture, tagged title, quantity,
// SKU text, price and struck former price, and the refund-rule marks that take the SKU text's
// place when the goods has any. A reused cell drops the marks of the line it showed before.
// GUI thread; owned by its table, reused by class name.

#include "QNBaseTableViewCell.h"

#include <QList>

class ECTagTitleLabel;
class PZImageView;
class QLabel;

class ECSettlementSingleGoodsCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr double kMarkIconSide = 12;
    static constexpr double kMarkLabelHeight = 18;

    Q_INVOKABLE explicit ECSettlementSingleGoodsCell(CellStyle style = CellStyle::Default,
                                                     const QString &reuseIdentifier = QString(),
                                                     QWidget *parent = nullptr);

    PZImageView *goodsImageView() const { return m_goodsImage; }
    ECTagTitleLabel *titleView() const { return m_titleView; }
    QLabel *goodsNumLabel() const { return m_goodsNum; }
    QLabel *skuLabel() const { return m_skuLabel; }
    QLabel *priceLabel() const { return m_priceLabel; }
    QLabel *originPriceLabel() const { return m_originPriceLabel; }
    // The refund marks now shown: icon and text label of each, in list order.
    QList<QLabel *> markIcons() const { return m_markIcons; }
    QList<QLabel *> markLabels() const { return m_markLabels; }
    // Picture names of the marks now shown.
    QStringList markIconNames() const { return m_markIconNames; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void clearMarks();
    void layoutRow();

    PZImageView *m_goodsImage = nullptr;
    ECTagTitleLabel *m_titleView = nullptr;
    QLabel *m_goodsNum = nullptr;
    QLabel *m_skuLabel = nullptr;
    QLabel *m_priceLabel = nullptr;
    QLabel *m_originPriceLabel = nullptr;
    QList<QLabel *> m_markIcons;
    QList<QLabel *> m_markLabels;
    QStringList m_markIconNames;
};
