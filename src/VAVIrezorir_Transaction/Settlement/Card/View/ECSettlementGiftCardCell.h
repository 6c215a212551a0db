#pragma once
// One exchange card in the exchange-card sheet: a white card with the card's name, its
// validity and a tick that shows whether the order uses it now. Display only; the sheet handles
// taps. Owned by its table; GUI thread.

#include "ECBaseTableViewCell.h"

class QLabel;
struct ECOBStoreValueCardModel;

class ECSettlementGiftCardCell : public ECBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECSettlementGiftCardCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                      QWidget *parent = nullptr);

    void setCard(const ECOBStoreValueCardModel &card);

    QLabel *cardNameLabel() const { return m_cardNameLabel; }
    QLabel *timeLabel() const { return m_timeLabel; }
    QLabel *selectButton() const { return m_selectButton; }
    // The tick picture in force.
    QString selectImageName() const { return m_selectImageName; }

protected:
    void addAllSubViewsToContentView(QWidget *contentView) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeViews();

    QWidget *m_card = nullptr;
    QLabel *m_cardNameLabel = nullptr;
    QLabel *m_timeLabel = nullptr;
    QLabel *m_selectButton = nullptr;
    QString m_selectImageName;
};
