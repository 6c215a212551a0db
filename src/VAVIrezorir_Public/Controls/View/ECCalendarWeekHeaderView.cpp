/*
 * Builds the seven weekday labels and the bottom line once, then spaces them evenly on each
 * resize. The order of the labels in m_labels decides their column.
 */
#include "ECCalendarWeekHeaderView.h"

#include "ECControlsStyle.h"
#include "QNLine.h"

#include <QLabel>

ECCalendarWeekHeaderView::ECCalendarWeekHeaderView(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, ECControlsStyle::hex(ECControlsStyle::kWhiteHex));
    setPalette(p);
    const QStringList names{QStringLiteral("日"), QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"),
                            QStringLiteral("四"), QStringLiteral("五"), QStringLiteral("六")};
    for (const QString &name : names) {
        auto *label = new QLabel(name, this);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(ECControlsStyle::systemFont(15, true));
        m_labels.append(label);
    }
    m_line = new QNLineView(ECControlsStyle::hex(ECControlsStyle::kLineHex), this, 0.5);
    m_line->setEdge(Qt::BottomEdge);
}

void ECCalendarWeekHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Leaves 20 pixels free on each side. At a width of 375 the strip is 335 and a column about
    // 47.86, so the fourth label starts near 163.6 before toAlignedRect widens it to whole pixels.
    const double strip = width() - 40.0;
    const double each = strip / 7;
    for (int i = 0; i < m_labels.size(); ++i)
        m_labels[i]->setGeometry(QRectF(20 + i * each, 0, each, height()).toAlignedRect());
    m_line->setGeometry(0, height() - 1, width(), 1);
}

#include "moc_ECCalendarWeekHeaderView.cpp"
