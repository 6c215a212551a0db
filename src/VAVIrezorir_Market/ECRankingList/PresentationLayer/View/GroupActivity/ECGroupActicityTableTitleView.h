#pragma once
// The column title row of a group leaderboard (rank, brand, guide, total, reward). The texts
// start as the design's own and follow the ranks answer's titles; a missing title falls back.
// GUI thread; owned by the type switch.

#include <QStringList>
#include <QWidget>

class QLabel;

class ECGroupActicityTableTitleView : public QWidget
{
    Q_OBJECT
public:
    explicit ECGroupActicityTableTitleView(QWidget *parent = nullptr);

    QStringList headerTitleArr() const { return m_headerTitleArr; }
    void setHeaderTitleArr(const QStringList &titles);

    QLabel *rankLabel() const { return m_rankLabel; }
    QLabel *brandLabel() const { return m_brandLabel; }
    QLabel *roleLabel() const { return m_roleLabel; }
    QLabel *totalLabel() const { return m_totalLabel; }
    QLabel *rewardLabel() const { return m_rewardLabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void subViewInit();

    QStringList m_headerTitleArr;
    QLabel *m_rankLabel = nullptr;
    QLabel *m_brandLabel = nullptr;
    QLabel *m_roleLabel = nullptr;
    QLabel *m_totalLabel = nullptr;
    QLabel *m_rewardLabel = nullptr;
};
