/*
 * Holds the labels, separator, grey state and tap switch common to key/value rows. A subclass
 * fills the labels and calls setTapAttached() for each row it shows. While that is on, this object
 * filters the value label's events, and a completed tap ends in the subclass's onTapValueGes().
 * The filter and its flag change together.
 */
#include "QNKeyValueCellBase.h"

#include "QNKeyValueCellSupport.h"
#include "QNLine.h"
#include "QNKeyValueStyle.h"
#include "QNRichTextLabel.h"
#include "QNTextLabel.h"

#include <QLabel>

QNKeyValueCellBase::QNKeyValueCellBase(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false); // the cell draws its own separator view
    m_titleLabel = new QNTextLabel(contentView());
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setFont(QNKeyValueStyle::systemFont(15));
    m_contentLabel = new QNRichTextLabel(contentView());
    m_contentLabel->setObjectName(QStringLiteral("contentLabel"));
    m_contentLabel->setFont(QNKeyValueStyle::systemFont(15));
    // Sets the first colours through the same path as later changes; both labels must exist by
    // now, as setIsGray() uses them without a check.
    setIsGray(false);
    // Half a point high at the row's bottom.
    auto *sepLine = new QNLineView(QNKeyValueCellSupport::color(QStringLiteral("kAssist_seven")), contentView());
    sepLine->setEdge(Qt::BottomEdge);
    m_sepLine = sepLine;
    m_sepLine->setObjectName(QStringLiteral("sepLine"));
    m_sepLine->hide();
}

void QNKeyValueCellBase::setIsShowSepLine(bool show)
{
    m_isShowSepLine = show;
    m_sepLine->setVisible(show);
}

// Colours are looked up and applied on every call, even when the state stays the same, so calling
// it with the current value refreshes both labels.
void QNKeyValueCellBase::setIsGray(bool gray)
{
    m_isGray = gray;
    if (gray) {
        QNKeyValueCellSupport::setTextColor(m_titleLabel, QNKeyValueCellSupport::color(QStringLiteral("kMain_four")));
        QNKeyValueCellSupport::setTextColor(m_contentLabel, QNKeyValueCellSupport::color(QStringLiteral("kMain_four")));
    } else {
        QNKeyValueCellSupport::setTextColor(m_titleLabel, Qt::black);
        QNKeyValueCellSupport::setTextColor(m_contentLabel, QNKeyValueCellSupport::color(QStringLiteral("kMain_three")));
    }
}

QString QNKeyValueCellBase::visibleText() const
{
    return m_contentLabel->visibleText();
}

// Does nothing when the state is unchanged, so refilling a reused cell neither installs the filter
// again nor removes one that isn't there.
void QNKeyValueCellBase::setTapAttached(bool attached)
{
    if (attached == m_tapAttached)
        return;
    if (attached)
        m_contentLabel->installEventFilter(this);
    else
        m_contentLabel->removeEventFilter(this);
    m_tapAttached = attached;
}

// A handled tap returns true at once and never reaches the base class's filter; every other event
// is passed on to it.
bool QNKeyValueCellBase::eventFilter(QObject *watched, QEvent *event)
{
    return QNKeyValueCellSupport::filterValueTap(watched, event, m_contentLabel, m_tapAttached,
                                                 [this] { onTapValueGes(); })
        || QNTableViewCell::eventFilter(watched, event);
}

#include "moc_QNKeyValueCellBase.cpp"
