#pragma once
// The head and foot of one record's section in the performance order list. The head shows the
// update time with the performance node, and the performance type; the foot the customer's
// nickname, the trade number, the reward way (goods commission only) and the amount with its
// caption ending in the currency sign. A tap anywhere on either reports the section. Made anew
// for each section; the callback refers to the list weakly. GUI thread.

#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
struct ECPerformanceGoodModel;
struct ECPerformanceOrderListModel;

class ECPerformanceOrderHeaderView : public QWidget
{
    Q_OBJECT
public:
    explicit ECPerformanceOrderHeaderView(QWidget *parent = nullptr);

    std::function<void(qint64 section)> callback;
    qint64 section = 0;

    void setTitlsStr(const QString &title);
    void setDetailStr(const QString &detail);
    QString detailStr() const { return m_detailStr; }

    QLabel *titleLabel() const { return m_title; }
    QLabel *detailLabel() const { return m_detail; }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_title = nullptr;
    QLabel *m_detail = nullptr;
    QString m_detailStr;
};

class ECPerformanceOrderFooterView : public QWidget
{
    Q_OBJECT
public:
    explicit ECPerformanceOrderFooterView(QWidget *parent = nullptr);

    std::function<void(qint64 section)> callback;
    qint64 section = 0;
    quint64 performanceType = 0;
    QString currencySign = QStringLiteral("￥");

    void setListModel(const ECPerformanceOrderListModel &trade);
    void setGoodsModel(const ECPerformanceGoodModel &good);

    QLabel *nameLabel() const { return m_name; }
    QLabel *ordelLabel() const { return m_order; }
    QLabel *payLabel() const { return m_pay; }
    QLabel *payTypeLabel() const { return m_payType; }
    QLabel *rewardWay() const { return m_rewardWay; }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutParts();

    QLabel *m_name = nullptr;
    QLabel *m_order = nullptr;
    QLabel *m_pay = nullptr;
    QLabel *m_payType = nullptr;
    QLabel *m_rewardWay = nullptr;
};
