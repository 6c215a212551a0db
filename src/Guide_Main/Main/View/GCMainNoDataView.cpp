/*
 * Shows a centred text over a thin line on a white background, placed by hand rather than by a Qt
 * layout. The constructor creates all three children before the first layoutLine(), which uses
 * their pointers unchecked. After that a new text or a resize runs layoutLine() again.
 */
#include "GCMainNoDataView.h"
#include "QNLine.h"

#include "GuideMainStyle.h"

#include <QLabel>

GCMainNoDataView::GCMainNoDataView(QWidget *parent) : QWidget(parent)
{
    bgView();
    lineView()->setParent(m_bgView);
    contentLabel()->setParent(m_bgView);
    layoutLine();
}

QWidget *GCMainNoDataView::bgView()
{
    if (!m_bgView) {
        m_bgView = new QWidget(this);
        m_bgView->setAttribute(Qt::WA_StyledBackground);
        m_bgView->setStyleSheet(QStringLiteral("background: white;"));
    }
    return m_bgView;
}

QWidget *GCMainNoDataView::lineView()
{
    if (!m_lineView) {
        // Half a point high.
        m_lineView = new QNLineView(QColor(u'#' + QLatin1String(GuideMainStyle::kFaintText)), bgView());
    }
    return m_lineView;
}

QLabel *GCMainNoDataView::contentLabel()
{
    if (!m_contentLabel) {
        m_contentLabel = new QLabel(bgView());
        m_contentLabel->setAlignment(Qt::AlignCenter);
        m_contentLabel->setFont(GuideMainStyle::bold(15));
        m_contentLabel->setStyleSheet(QStringLiteral("color: #%1; background: white;")
                                          .arg(QLatin1String(GuideMainStyle::kFaintText)));
    }
    return m_contentLabel;
}

void GCMainNoDataView::setTitleStr(const QString &titleStr)
{
    m_titleStr = titleStr;
    contentLabel()->setText(QStringLiteral(" %1 ").arg(titleStr));
    layoutLine();
}

void GCMainNoDataView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutLine();
}

// At width 300 the line starts at x 45 and is 210 wide; a text 80 wide sits at x 110 and hides the
// line from there to 190. At 90 or less the line's width is held at 0. Line and label are
// siblings, so the label is raised to stay the one that covers the other.
void GCMainNoDataView::layoutLine()
{
    m_bgView->setGeometry(rect());
    // Half a point drawn as one device pixel: a thinner line would vanish.
    m_lineView->setGeometry(45, height() / 2, qMax(0, width() - 90), 1);
    const int textWidth = m_contentLabel->sizeHint().width();
    m_contentLabel->setGeometry((width() - textWidth) / 2, (height() - 22) / 2, textWidth, 22);
    m_contentLabel->raise();
}

#include "moc_GCMainNoDataView.cpp"
