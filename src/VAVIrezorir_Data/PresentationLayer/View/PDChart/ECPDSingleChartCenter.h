#pragma once
// The ring chart's centre: a small title above a larger figure, the two frames overlapping by 10
// points around the middle, each text centred in its own frame. GUI thread; owned by the chart.

#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>

class QLabel;

class ECPDSingleChartCenter : public QWidget
{
    Q_OBJECT
public:
    ECPDSingleChartCenter(const QRect &frame, const QString &title, const QString &subTitle, QWidget *parent = nullptr);

    QColor titleColor() const { return m_titleColor; }
    // Also given to the title label.
    void setTitleColor(const QColor &color);
    QColor subTitleColor() const { return m_subTitleColor; }
    void setSubTitleColor(const QColor &color);

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *subTitleLabel() const { return m_subTitleLabel; }

private:
    QColor m_titleColor;
    QColor m_subTitleColor;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_subTitleLabel = nullptr;
};
