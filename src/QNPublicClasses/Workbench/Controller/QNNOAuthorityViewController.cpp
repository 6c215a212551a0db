/*
 * Shows one wrapped message whose middle sits on the window's middle rather than the page's. The
 * text may be set before or after the view loads: it is kept in a field, and the label made on
 * load takes it from there. Setting the text, resizing and moving all end in the same layout step,
 * which does nothing until the label exists.
 */
#include "QNNOAuthorityViewController.h"

#include "QNHexColor.h"
#include "QNWorkbenchStyle.h"

#include <QLabel>

namespace {
int g_screenHeight = 0; // 0: the window's height
}

QNNOAuthorityViewController::QNNOAuthorityViewController(QWidget *parent)
    : QNBaseViewController(parent)
{
}

void QNNOAuthorityViewController::setScreenHeightForTesting(int height)
{
    // Shared by all pages of this class and read at their next layout; zero or less goes back to
    // the window's height.
    g_screenHeight = height;
}

void QNNOAuthorityViewController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    m_contentLabel = new QLabel(this);
    m_contentLabel->setObjectName(QStringLiteral("contentLabel"));
    m_contentLabel->setTextFormat(Qt::PlainText);
    m_contentLabel->setWordWrap(true);
    m_contentLabel->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(15);
    m_contentLabel->setFont(font);
    QPalette palette = m_contentLabel->palette();
    palette.setColor(QPalette::WindowText, QNHexColor::colorWithHexString(QNWorkbenchStyle::kNoAuthorityTextColor).value_or(QNWorkbenchStyle::kNoAuthorityTextFallback));
    m_contentLabel->setPalette(palette);
    m_contentLabel->setText(m_noAuthorityContent);
    m_contentLabel->show();
    layoutContent();
}

void QNNOAuthorityViewController::setNoAuthorityContent(const QString &content)
{
    m_noAuthorityContent = content;
    if (m_contentLabel) {
        m_contentLabel->setText(content);
        layoutContent();
    }
}

void QNNOAuthorityViewController::layoutContent()
{
    if (!m_contentLabel)
        return;
    QWidget *screen = window();
    const int screenHeight = g_screenHeight > 0 ? g_screenHeight : screen->height();
    const int topInWindow = mapTo(screen, QPoint(0, 0)).y();
    // The shift from the page's middle to the window's. In a window 800 high, a page 700 high with
    // its top at 64 gets 400 - 64 - 350 = -14, so the label's middle is at 350 - 14 = 336 in the
    // page, which is 400 in the window.
    m_centerYConstant = screenHeight / 2 - topInWindow - height() / 2;
    const int labelWidth = qMax(1, width() - 30);
    const int labelHeight = m_contentLabel->heightForWidth(labelWidth);
    const int centerY = height() / 2 + m_centerYConstant;
    m_contentLabel->setGeometry((width() - labelWidth) / 2, centerY - labelHeight / 2, labelWidth, labelHeight);
}

void QNNOAuthorityViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    layoutContent();
}

void QNNOAuthorityViewController::moveEvent(QMoveEvent *event)
{
    QNBaseViewController::moveEvent(event);
    layoutContent();
}

#include "moc_QNNOAuthorityViewController.cpp"
