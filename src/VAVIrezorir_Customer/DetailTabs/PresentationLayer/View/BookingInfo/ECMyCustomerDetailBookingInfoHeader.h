#pragma once
// The booking summary above the booking list: bookings, in-store visits and the consumption
// amount, each over its caption. Reads "0", "0" and the currency sign with "0" until a summary
// arrives; keeps its last figures when a later request fails. GUI thread; owned by its tab.

#include <QWidget>

class QLabel;
struct ECMyCustomerDetailBookingInfoHeaderDataModel;

class ECMyCustomerDetailBookingInfoHeader : public QWidget
{
    Q_OBJECT
public:
    explicit ECMyCustomerDetailBookingInfoHeader(QWidget *parent = nullptr);

    QLabel *appointCountLabel() const { return m_appointCountLabel; }
    QLabel *storeCountLabel() const { return m_storeCountLabel; }
    QLabel *storeMoneyLabel() const { return m_storeMoneyLabel; }

    // The figures before any summary: "0", "0" and "<sign>0".
    void showNoFigures(const QString &currencySign);
    // "%ld", "%ld" and "<sign>%.2f" (C rounding, whatever the user's locale).
    void dataFill(const ECMyCustomerDetailBookingInfoHeaderDataModel &summary, const QString &currencySign);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_appointCountLabel = nullptr;
    QLabel *m_storeCountLabel = nullptr;
    QLabel *m_storeMoneyLabel = nullptr;
    QList<QLabel *> m_captions;
};
