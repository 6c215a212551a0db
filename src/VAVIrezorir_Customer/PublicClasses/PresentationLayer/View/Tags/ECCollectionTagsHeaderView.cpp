/*
 * Shows a single title label that fills the whole header at any size. The constructor sends an
 * empty title through setHeaderTitle, so a new header already carries the default text before its
 * owner sets one.
 */
#include "ECCollectionTagsHeaderView.h"

#include "ECCustomerPickerStyle.h"

#include <QLabel>

namespace ecPickerStyle = ECCustomerPickerStyle;

ECCollectionTagsHeaderView::ECCollectionTagsHeaderView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ECCollectionTagsHeaderView"));
    m_headerTitleLabel = new QLabel(this);
    m_headerTitleLabel->setObjectName(QStringLiteral("headerTitleLabel"));
    // Markup in a title is shown as typed.
    m_headerTitleLabel->setTextFormat(Qt::PlainText);
    m_headerTitleLabel->setFont(ecPickerStyle::pickerFont(ecPickerStyle::kCloudHeaderTitleSize, true));
    m_headerTitleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ecPickerStyle::setTextColor(m_headerTitleLabel, ecPickerStyle::hex(ecPickerStyle::kHeaderTitleHex));
    setHeaderTitle(QString());
}

void ECCollectionTagsHeaderView::setHeaderTitle(const QString &title)
{
    // Only a null or zero-length title is replaced; one made of spaces is shown as it is.
    m_headerTitleLabel->setText(title.isEmpty() ? QStringLiteral("标签库") : title);
    ecPickerStyle::setTextColor(m_headerTitleLabel, ecPickerStyle::hex(ecPickerStyle::kHeaderTitleHex));
}

void ECCollectionTagsHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_headerTitleLabel->setGeometry(0, 0, width(), height());
}

#include "moc_ECCollectionTagsHeaderView.cpp"
