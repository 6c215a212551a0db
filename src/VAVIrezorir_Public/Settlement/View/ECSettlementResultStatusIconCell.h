#pragma once
// The header row of the counter-transaction result pages: a large icon, the status line and a
// description line for a payment, a recharge or a membership opening that succeeded, waits for
// confirmation or failed. A membership card's QR picture may replace the icon. Owned by its
// table; GUI thread.

#include "QNBaseTableViewCell.h"

#include <QString>

class PZImageView;
class QLabel;

class ECSettlementResultStatusIconCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    enum CellType : qint64 { Payment = 0, Recharge = 1, OpenCard = 2 };

    explicit ECSettlementResultStatusIconCell(CellStyle style = CellStyle::Default,
                                              const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    qint64 cellType = Payment;
    bool isVirtualGoods = false;

    PZImageView *icon() const { return m_icon; }
    QLabel *statusLabel() const { return m_statusLabel; }
    QLabel *descLabel() const { return m_descLabel; }
    int iconWidth() const { return m_iconWidth; }
    int iconTop() const { return m_iconTop; }
    // Name of the bundle picture changeUIWithStatus() put into the icon.
    QString iconName() const { return m_iconName; }

    // 0 succeeded, 1 waiting, anything else failed: icon, texts, colour and icon geometry.
    void changeUIWithStatus(qint64 status);
    // A non-blank address loads its picture into the icon (placeholder meanwhile); a blank one
    // leaves the icon as it is. The address is not kept.
    void setQrCodeUrl(const QString &url);

    // The height the row needs for the current icon.
    int preferredHeight() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layoutSubviews();

    PZImageView *m_icon = nullptr;
    QLabel *m_statusLabel = nullptr;
    QLabel *m_descLabel = nullptr;
    int m_iconWidth = 90;
    int m_iconTop = 25;
    QString m_iconName;
};
