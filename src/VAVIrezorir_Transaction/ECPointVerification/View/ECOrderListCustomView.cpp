#include "ECOrderListCustomView.h"

#include "ECVerificationOrderStyle.h"

#include <QLabel>

ECOrderListCustomView::ECOrderListCustomView(const QString &title, QWidget *parent) : QWidget(parent)
{
    namespace S = ECVerificationOrderStyle;
    m_titleLabel = new QLabel(title, this);
    m_contentLabel = new QLabel(this);
    for (QLabel *label : {m_titleLabel, m_contentLabel}) {
        label->setTextFormat(Qt::PlainText); // server texts, never markup
        label->setFont(S::systemFont(12));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    S::setTextColor(m_titleLabel, S::hex(S::kRowTitleHex));
    S::setTextColor(m_contentLabel, S::hex(S::kTextHex));
}

void ECOrderListCustomView::setContent(const QString &content)
{
    m_content = content;
    showContent();
}

void ECOrderListCustomView::showContent()
{
    // A text longer than the row ends in an ellipsis instead of being cut off mid-glyph.
    const int room = m_contentLabel->width();
    m_contentLabel->setText(room > 0 ? m_contentLabel->fontMetrics().elidedText(m_content, Qt::ElideRight, room)
                                     : m_content);
}

void ECOrderListCustomView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    namespace S = ECVerificationOrderStyle;
    const int titleWidth = int(S::kRowTitleWidth);
    m_titleLabel->setGeometry(0, 0, titleWidth, height());
    m_contentLabel->setGeometry(titleWidth + int(S::kRowContentGap), 0,
                                qMax(0, width() - titleWidth - int(S::kRowContentLess)), height());
    showContent();
}
