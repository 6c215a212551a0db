#pragma once
// The summary under a scan-code-buy order's goods: "共%ld件,%@%.02f", the total quantity and the
// total amount (each line's amount times its quantity) after the merchant's currency sign,
// right-aligned on white. A quantity that is no whole number counts nothing. GUI thread; owned
// by the table that shows it.

#include "ECOrderGoodsModel.h"

#include <QList>
#include <QWidget>

class QLabel;

class ECSweepCodeDetailFootView : public QWidget
{
    Q_OBJECT
public:
    explicit ECSweepCodeDetailFootView(QWidget *parent = nullptr);

    QLabel *contentLabel() const { return m_contentLabel; }
    const QList<ECOrderGoodsModel> &itemList() const { return m_itemList; }
    void setItemList(const QList<ECOrderGoodsModel> &itemList);
    // The sign of the total: the page's store's currency; set before the lines.
    QString currencySign = QStringLiteral("￥");

    // The label's text for `itemList`.
    static QString summaryText(const QList<ECOrderGoodsModel> &itemList, const QString &currencySign);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeLabel();

    QLabel *m_contentLabel = nullptr;
    QList<ECOrderGoodsModel> m_itemList;
};
