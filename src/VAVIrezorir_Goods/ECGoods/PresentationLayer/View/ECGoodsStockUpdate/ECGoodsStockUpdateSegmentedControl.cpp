/*
 * Builds one button per title and keeps the chosen index in m_selected, which restyle() turns into
 * colours. A tap and a call from code both go through setSelectedSegmentIndex(), but the
 * valueChanged call sits in the tap handler alone, so a row can be filled without reporting a
 * change.
 */
#include "ECGoodsStockUpdateSegmentedControl.h"

#include "ECGoodsStockUpdateStyle.h"

#include <QPushButton>

ECGoodsStockUpdateSegmentedControl::ECGoodsStockUpdateSegmentedControl(const QStringList &titles, QWidget *parent)
    : QWidget(parent)
{
    for (const QString &title : titles) {
        auto *button = new QPushButton(title, this);
        button->setFocusPolicy(Qt::NoFocus);
        const int index = int(m_segments.size());
        connect(button, &QPushButton::clicked, this, [this, index] {
            // A tap on the segment already selected ends here, with no restyle and no report.
            if (index == m_selected)
                return;
            // The selection is stored before valueChanged runs, so a handler that reads
            // selectedSegmentIndex() gets the new index.
            setSelectedSegmentIndex(index);
            if (valueChanged)
                valueChanged(index);
        });
        m_segments.append(button);
    }
    restyle();
}

void ECGoodsStockUpdateSegmentedControl::setSelectedSegmentIndex(int index)
{
    m_selected = index;
    restyle();
}

QPushButton *ECGoodsStockUpdateSegmentedControl::segment(int index) const
{
    return index >= 0 && index < m_segments.size() ? m_segments.at(index) : nullptr;
}

void ECGoodsStockUpdateSegmentedControl::restyle()
{
    for (qsizetype i = 0; i < m_segments.size(); ++i) {
        const bool selected = i == m_selected;
        // The first segment gets the rounded left corners and any later one the right corners,
        // which suits exactly two segments.
        const QString corners = i == 0 ? QStringLiteral("border-top-left-radius:4px;border-bottom-left-radius:4px;")
                                       : QStringLiteral("border-top-right-radius:4px;border-bottom-right-radius:4px;");
        m_segments.at(i)->setStyleSheet(
            QStringLiteral("QPushButton{background:%1;color:%2;border:1px solid %3;font-size:%4px;%5}")
                .arg(selected ? GSUStyle::stockColorName(GSUStyle::kAccent) : GSUStyle::stockColorName(GSUStyle::kWhite), selected ? GSUStyle::stockColorName(GSUStyle::kWhite) : GSUStyle::stockColorName(GSUStyle::kMinorText),
                     GSUStyle::stockColorName(selected ? GSUStyle::kAccent : GSUStyle::kSwitchTint))
                .arg(GSUStyle::kFontPixels)
                .arg(corners));
    }
}

void ECGoodsStockUpdateSegmentedControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_segments.isEmpty())
        return;
    // Integer division can leave pixels over, and the last segment takes them: a width of 121
    // gives 60 and 61.
    const int each = width() / int(m_segments.size());
    for (qsizetype i = 0; i < m_segments.size(); ++i)
        m_segments.at(i)->setGeometry(int(i) * each, 0, i + 1 == m_segments.size() ? width() - int(i) * each : each, height());
}

#include "moc_ECGoodsStockUpdateSegmentedControl.cpp"
