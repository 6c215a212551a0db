/*
 * Shows a centred month title on a white strip with a thin line along its top edge. The title and
 * the line's visibility live in the child widgets, which the accessors read and write directly,
 * and resizeEvent() places both children because there is no layout.
 */
#include "ECCalendarCollectionHeader.h"

#include "ECControlsStyle.h"
#include "QNLine.h"

#include <QLabel>

ECCalendarCollectionHeader::ECCalendarCollectionHeader(QWidget *parent) : QWidget(parent)
{
    // A plain child widget does not paint its palette's window colour by itself; without this the
    // white set below would not show.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, ECControlsStyle::hex(ECControlsStyle::kWhiteHex));
    setPalette(p);
    m_titleLabel = new QLabel(this);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setFont(ECControlsStyle::systemFont(13));
    QPalette t = m_titleLabel->palette();
    t.setColor(QPalette::WindowText, ECControlsStyle::hex(ECControlsStyle::kMonthTitleHex));
    m_titleLabel->setPalette(t);
    m_separatorLine = new QNLineView(ECControlsStyle::hex(ECControlsStyle::kLineHex), this, 0.5);
    m_separatorLine->setEdge(Qt::TopEdge);
}

QString ECCalendarCollectionHeader::title() const { return m_titleLabel->text(); }
void ECCalendarCollectionHeader::setTitle(const QString &title) { m_titleLabel->setText(title); }
// isHidden() reads the line's own flag, so the answer holds even while the header is not on
// screen.
bool ECCalendarCollectionHeader::isHiddenSeparatorLine() const { return m_separatorLine->isHidden(); }
void ECCalendarCollectionHeader::setIsHiddenSeparatorLine(bool hidden) { m_separatorLine->setHidden(hidden); }

void ECCalendarCollectionHeader::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The title leaves the top 5 pixels free: a header 40 high gives it 35, and one lower than 5
    // gives it 0.
    m_titleLabel->setGeometry(0, 5, width(), qMax(0, height() - 5));
    m_separatorLine->setGeometry(0, 0, width(), 1);
}

#include "moc_ECCalendarCollectionHeader.cpp"
