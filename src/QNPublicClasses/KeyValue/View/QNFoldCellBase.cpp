/*
 * Builds the key label, value label and hidden arrow that fold rows start from, and turns a
 * left-button release into a call of the subclass's tabEvent(). The subclass decides what a tap
 * does, places the children and picks the arrow's angle through setArrowRotation().
 */
#include "QNFoldCellBase.h"

#include "QNKeyValueCellSupport.h"
#include "QNKeyValueStyle.h"
#include "QNRichTextLabel.h"

#include <QLabel>
#include <QMouseEvent>

QNFoldCellBase::QNFoldCellBase(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    m_labTitle = new QLabel(contentView());
    m_labTitle->setTextFormat(Qt::PlainText);
    m_labTitle->setFont(QNKeyValueStyle::systemFont(15));
    m_labContent = new QNRichTextLabel(contentView());
    m_labContent->setFont(QNKeyValueStyle::systemFont(15));
    QPalette palette = m_labContent->palette();
    palette.setColor(QPalette::WindowText, QNKeyValueCellSupport::color(QStringLiteral("kMain_three")));
    m_labContent->setPalette(palette);
    m_imgArrow = new QLabel(contentView());
    m_imgArrow->setPixmap(QNKeyValueCellSupport::foldArrowPixmap(0));
    m_imgArrow->hide();
}

void QNFoldCellBase::setArrowRotation(int degrees)
{
    // Every refill sets the turn again; the picture is made again only when the turn changes.
    if (degrees == m_arrowRotation && !m_imgArrow->pixmap().isNull())
        return;
    m_arrowRotation = degrees;
    m_imgArrow->setPixmap(QNKeyValueCellSupport::foldArrowPixmap(degrees));
}

// tabEvent() runs before the base class sees the release, so a handler must not delete the cell
// directly: the cell is still used afterwards.
void QNFoldCellBase::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        tabEvent();
    QNBaseTableViewCell::mouseReleaseEvent(event);
}

#include "moc_QNFoldCellBase.cpp"
