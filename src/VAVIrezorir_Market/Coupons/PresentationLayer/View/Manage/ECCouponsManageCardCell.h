#pragma once
// What the two coupon cards of the management list share: the background picture, the price,
// the condition line, the limit per customer, the title, the description, the validity and the
// remaining stock, filled from the row's coupon record (`model`, the row's own shared record).
// Every text is plain. GUI thread; owned by its table.

#include "ECCouponsManagePageListModel.h"
#include "QNBaseTableViewCell.h"

class ECCouponsManageAttributedLabel;
class ECCouponsManageLabel;
class QLabel;

class ECCouponsManageCardCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECCouponsManageCardCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                     QWidget *parent = nullptr);

    ECCouponsManagePageListModelPtr model() const { return m_model; }

    QWidget *bgImageView() const { return m_bgImageView; }
    ECCouponsManageAttributedLabel *priceLabel() const { return m_priceLabel; }
    QLabel *conditionsLabel() const { return m_conditionsLabel; }
    ECCouponsManageLabel *limitedLabel() const { return m_limitedLabel; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *descriptionLabel() const { return m_descriptionLabel; }
    QLabel *validTimeLabel() const { return m_validTimeLabel; }
    ECCouponsManageAttributedLabel *remainingLabel() const { return m_remainingLabel; }
    // The card's picture name.
    QString backgroundImageName() const { return m_backgroundName; }

    // Fills the card again from its record (after the record was changed in place).
    void refill();

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;
    // The price's colour, the remaining line and the background differ by card.
    virtual bool isValidCard() const = 0;
    virtual void layoutCard(const QRect &card);
    QWidget *card() const { return m_card; }

private:
    ECCouponsManagePageListModelPtr m_model;
    QString m_backgroundName;
    QWidget *m_card = nullptr;
    QWidget *m_bgImageView = nullptr;
    ECCouponsManageAttributedLabel *m_priceLabel = nullptr;
    QLabel *m_conditionsLabel = nullptr;
    ECCouponsManageLabel *m_limitedLabel = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_descriptionLabel = nullptr;
    QLabel *m_validTimeLabel = nullptr;
    ECCouponsManageAttributedLabel *m_remainingLabel = nullptr;
};
