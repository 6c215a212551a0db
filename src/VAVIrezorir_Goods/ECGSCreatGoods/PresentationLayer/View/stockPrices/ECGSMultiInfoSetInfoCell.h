#pragma once
// The summary row of the stock and prices page with several SKUs: the sale price range, the
// market price range and the total stock, each as its page hands it. Made once by its page and
// kept; GUI thread.

#include "QNBaseTableViewCell.h"

class QLabel;

class ECGSMultiInfoSetInfoCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECGSMultiInfoSetInfoCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                      QWidget *parent = nullptr);
    static ECGSMultiInfoSetInfoCell *cellFromLayout();

    QString salepriceValue() const { return m_salepriceValue; }
    void setSalepriceValue(const QString &value);
    QString marketpriceValue() const { return m_marketpriceValue; }
    void setMarketpriceValue(const QString &value);
    QString stockValue() const { return m_stockValue; }
    void setStockValue(const QString &value);
    void updateSaleprice(const QString &saleprice, const QString &marketprice, const QString &stock);

    QLabel *salepriceLab() const { return m_salepriceLab; }
    QLabel *marketpriceLab() const { return m_marketpriceLab; }
    QLabel *stockLab() const { return m_stockLab; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QString m_salepriceValue;
    QString m_marketpriceValue;
    QString m_stockValue;
    QLabel *m_salepriceLab = nullptr;
    QLabel *m_marketpriceLab = nullptr;
    QLabel *m_stockLab = nullptr;
    QList<QLabel *> m_titles;
};
