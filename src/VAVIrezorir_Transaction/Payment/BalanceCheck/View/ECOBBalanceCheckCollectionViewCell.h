#pragma once
// One QR code of the balance-use check: the code's picture (or a local picture in its place)
// with an optional dark overlay telling that the code expired, failed or is void.
// GUI thread; owned by its carousel.

#include "ECSettlementOrderModel.h"

#include <QWidget>

class PZImageView;
class QLabel;

class ECOBBalanceCheckCollectionViewCell : public QWidget
{
    Q_OBJECT
public:
    explicit ECOBBalanceCheckCollectionViewCell(QWidget *parent = nullptr);

    PZImageView *qrcodeImageView() const { return m_qrcodeImageView; }
    QLabel *refreshTipLabel() const { return m_refreshTipLabel; }

    // The entry's own picture wins over its address; an empty overlay text hides the overlay.
    void dataFill(const ECOBQrCodeUrlListModel &entry);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    PZImageView *m_qrcodeImageView = nullptr;
    QLabel *m_refreshTipLabel = nullptr;
};
