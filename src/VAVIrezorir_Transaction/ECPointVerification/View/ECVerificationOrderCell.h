#pragma once
// One goods line on a pickup customer's order card: picture, name (two lines at most), unit
// price, quantity, SKU and, for a line under after-sale, its state in red. Every fill sets every
// label, so a reused row shows nothing of its previous line. GUI thread; owned and reused by the
// card's goods table.

#include "ECPVericationGoodModel.h"
#include "QNBaseTableViewCell.h"

class PZImageView;
class QLabel;

class ECVerificationOrderCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr const char *kReuseIdentifier = "ECVerificationOrderCell";

    explicit ECVerificationOrderCell(CellStyle style = CellStyle::Default,
                                     const QString &reuseIdentifier = QString::fromLatin1(kReuseIdentifier),
                                     QWidget *parent = nullptr);

    PZImageView *iconImageView() const { return m_iconImageView; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *priceLabel() const { return m_priceLabel; }
    QLabel *countLabel() const { return m_countLabel; }
    QLabel *specificationsLabel() const { return m_specificationsLabel; }
    QLabel *stateLabel() const { return m_stateLabel; }

    // The line's texts as the row shows them; the layout reads them too.
    static QString priceText(const ECPVericationGoodModel &goods, const QString &currencySign);
    // The sign of the price: the page's store's currency; set before the model.
    QString currencySign = QStringLiteral("￥");
    static QString countText(const ECPVericationGoodModel &goods);

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutLine();

    PZImageView *m_iconImageView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_priceLabel = nullptr;
    QLabel *m_countLabel = nullptr;
    QLabel *m_specificationsLabel = nullptr;
    QLabel *m_stateLabel = nullptr;
};
