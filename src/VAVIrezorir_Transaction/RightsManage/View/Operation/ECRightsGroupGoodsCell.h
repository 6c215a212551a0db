#pragma once
// One case of a suit group on the confirmation page: goods picture, title, SKU, the refund (or
// the goods' substitute-price note), the quantity and, unless it is the group's last row, a
// bottom line. Owned by its table; GUI thread.

#include "ECStoreContext.h"
#include "ECRightStatusGoodsModel.h"
#include "QNBaseTableViewCell.h"

class PZImageView;
class QLabel;

class ECRightsGroupGoodsCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECRightsGroupGoodsCell(CellStyle style = CellStyle::Default,
                                    const QString &reuseIdentifier = QStringLiteral("ECRightsGroupGoodsCell"),
                                    QWidget *parent = nullptr);
    static ECRightsGroupGoodsCell *cellFromTableView(QNTableView *tableView);
    QString currencySign = ECStoreContext().currencySign; // of the page's store, set before the goods

    using QNBaseTableViewCell::dataFill;
    void dataFill(const ECRightStatusGoodsModel &goods);

    PZImageView *goodsImageView() const { return m_goodsImageView; }
    QLabel *goodsNameLabel() const { return m_goodsNameLabel; }
    QLabel *goodsStyleLabel() const { return m_goodsStyleLabel; }
    QLabel *goodsPriceLabel() const { return m_goodsPriceLabel; }
    QLabel *goodsCountLabel() const { return m_goodsCountLabel; }
    QWidget *lineView() const { return m_lineView; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    PZImageView *m_goodsImageView = nullptr;
    QLabel *m_goodsNameLabel = nullptr;
    QLabel *m_goodsStyleLabel = nullptr;
    QLabel *m_goodsPriceLabel = nullptr;
    QLabel *m_goodsCountLabel = nullptr;
    QWidget *m_lineView = nullptr;
};
