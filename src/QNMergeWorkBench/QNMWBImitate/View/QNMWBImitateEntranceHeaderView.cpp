/*
 * Builds a strip of checkable buttons from a fixed table of titles and kinds, then keeps the
 * checked index and its kind in step. The constructor maps the given kind to an index; a click
 * maps the index back to a kind and hands it to clickTypeBlock. The strip gets its place in
 * resizeEvent, as no layout holds it.
 */
#include "QNMWBImitateEntranceHeaderView.h"

#include "QNMergeWorkBenchStyle.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>

QNMWBImitateEntranceHeaderView::QNMWBImitateEntranceHeaderView(quint64 type, QWidget *parent)
    : QWidget(parent)
    , m_type(type)
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    // The order here is the display order, not that of the kind numbers, so index and kind must
    // not be mixed: kind 4 sits at index 2, kind 2 at index 3.
    m_dataList = {{{"title", "Vantor"}, {"type", 1}},
                  {{"title", "PZMini"}, {"type", 3}},
                  {{"title", "H5"}, {"type", 4}},
                  {{"title", "Origin"}, {"type", 2}}};
    m_segmentedControl = new QWidget(this);
    m_segmentedControl->setObjectName(QStringLiteral("segmentedControl"));
    auto *layout = new QHBoxLayout(m_segmentedControl);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    for (int i = 0; i < m_dataList.size(); ++i) {
        auto *segment = new QPushButton(m_dataList.at(i).value("title").toString(), m_segmentedControl);
        segment->setCheckable(true);
        segment->setStyleSheet(QStringLiteral("QPushButton{border:1px solid #%1;color:#%1;background:white;}"
                                              "QPushButton:checked{background:#%1;color:white;}")
                                   .arg(QLatin1String(QNMergeWorkBenchStyle::kBrandBlue)));
        layout->addWidget(segment);
        // The button id is the list index, which lets idClicked, button() and m_dataList.at()
        // share one numbering.
        m_group->addButton(segment, i);
        if (m_dataList.at(i).value("type").toULongLong() == type)
            m_selectedSegmentIndex = i;
    }
    m_group->button(m_selectedSegmentIndex)->setChecked(true);
    connect(m_group, &QButtonGroup::idClicked, this, &QNMWBImitateEntranceHeaderView::segmentClicked);
}

QPushButton *QNMWBImitateEntranceHeaderView::segmentAt(int index) const
{
    return qobject_cast<QPushButton *>(m_group->button(index));
}

void QNMWBImitateEntranceHeaderView::segmentClicked(int index)
{
    // An exclusive group still sends idClicked for the button already checked; without this test
    // such a click would be reported again.
    if (index == m_selectedSegmentIndex)
        return;
    m_selectedSegmentIndex = index;
    m_type = m_dataList.at(index).value("type").toULongLong();
    if (clickTypeBlock)
        clickTypeBlock(m_type);
}

void QNMWBImitateEntranceHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A width of 375 gives a strip 345 wide; below 30 the width stays at 0 instead of going
    // negative.
    m_segmentedControl->setGeometry(15, 10, qMax(0, width() - 30), 35);
}

#include "moc_QNMWBImitateEntranceHeaderView.cpp"
