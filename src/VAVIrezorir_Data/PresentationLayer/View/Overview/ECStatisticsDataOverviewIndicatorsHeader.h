#pragma once
// The indicator section's header: its title with the explanation button, and on the right the
// time of the figures' last update (hidden while that text is empty). GUI thread; made anew for
// each request of the table, which then owns it.

#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

class ECStatisticsDataOverviewIndicatorsHeader : public QWidget
{
    Q_OBJECT
public:
    explicit ECStatisticsDataOverviewIndicatorsHeader(QWidget *parent = nullptr);
    static ECStatisticsDataOverviewIndicatorsHeader *xibView() { return new ECStatisticsDataOverviewIndicatorsHeader; }

    QLabel *titleLabel() const { return m_titleLabel; }
    QPushButton *desBtn() const { return m_desBtn; }
    QPushButton *timeBtn() const { return m_timeBtn; }

    QString updateTime() const { return m_updateTime; }
    // The time button's title; an empty text hides the button.
    void setUpdateTime(const QString &updateTime);
    // Told the explanation button when it is tapped.
    std::function<void(QPushButton *button)> desActionBlock;
    void desAction(QPushButton *button);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutViews();

    QLabel *m_titleLabel = nullptr;
    QPushButton *m_desBtn = nullptr;
    QPushButton *m_timeBtn = nullptr;
    QString m_updateTime;
};
