#pragma once
// The column header above an activity's rank rows: "排名", "导购", the ranked figure (the amount's
// name for an amount ranking, "开卡数" for a card-opening one) and the reward ("奖励金" once the
// period has ended, else "预计奖励"). Changes only through its three setters; the page sets the
// amount's name before the type. Owns its labels. GUI thread.

#include <QString>
#include <QWidget>

class QLabel;

class ECActivitySectionHeaderView : public QWidget
{
    Q_OBJECT
public:
    explicit ECActivitySectionHeaderView(QWidget *parent = nullptr);
    ~ECActivitySectionHeaderView() override;

    QString amountTypeDesc() const { return m_amountTypeDesc; }
    // Stores the name only; the next setRankType() shows it.
    void setAmountTypeDesc(const QString &amountTypeDesc);
    qint64 rankType() const { return m_rankType; }
    void setRankType(qint64 rankType);
    qint64 status() const { return m_status; }
    void setStatus(qint64 status);

    QWidget *contentView() const { return m_contentView; }
    QLabel *rankLabel() const { return m_rankLabel; }
    QLabel *roleLabel() const { return m_roleLabel; }
    QLabel *totalLabel() const { return m_totalLabel; }
    QLabel *rewardLabel() const { return m_rewardLabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void subViewInit();
    void layoutTitles();

    QString m_amountTypeDesc;
    qint64 m_rankType = 0;
    qint64 m_status = 0;
    QWidget *m_contentView = nullptr;
    QLabel *m_rankLabel = nullptr;
    QLabel *m_roleLabel = nullptr;
    QLabel *m_totalLabel = nullptr;
    QLabel *m_rewardLabel = nullptr;
};
