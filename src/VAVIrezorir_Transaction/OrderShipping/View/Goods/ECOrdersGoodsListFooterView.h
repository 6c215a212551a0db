#pragma once
// The explanation above the distribution goods of a ship or stock-up list ("说明：…"): one
// line on the page background. GUI thread; owned by its table.

#include <QWidget>

class QLabel;

class ECOrdersGoodsListFooterView : public QWidget
{
    Q_OBJECT
public:
    explicit ECOrdersGoodsListFooterView(QWidget *parent = nullptr);

    QLabel *desLabel() const { return m_desLabel; }
    QString desStr() const { return m_desStr; }
    void setDesStr(const QString &text);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_desLabel = nullptr;
    QString m_desStr;
};
