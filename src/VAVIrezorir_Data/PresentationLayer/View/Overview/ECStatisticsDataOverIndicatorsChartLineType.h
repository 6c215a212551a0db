#pragma once
// One legend entry of the overview's trend chart: the line's colour as a short line through a
// ring, then its text. GUI thread; owned by the chart cell's legend.

#include <QColor>
#include <QSize>
#include <QWidget>

class QLabel;

class ECStatisticsDataOverIndicatorsChartLineType : public QWidget
{
    Q_OBJECT
public:
    explicit ECStatisticsDataOverIndicatorsChartLineType(QWidget *parent = nullptr);
    static ECStatisticsDataOverIndicatorsChartLineType *xibView() { return new ECStatisticsDataOverIndicatorsChartLineType; }

    QLabel *titleLabel() const { return m_titleLabel; }
    QWidget *leftView() const { return m_leftView; }
    QWidget *centerView() const { return m_centerView; }
    QWidget *rightView() const { return m_rightView; }
    // The colour the entry shows (its side lines' background and its ring's border).
    QColor colour() const { return m_colour; }

    // Sets the text and the colour (six hexadecimal digits).
    void name(const QString &name, const QString &colorStr);

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutViews();

    QLabel *m_titleLabel = nullptr;
    QWidget *m_leftView = nullptr;
    QWidget *m_centerView = nullptr;
    QWidget *m_rightView = nullptr;
    QColor m_colour;
};
