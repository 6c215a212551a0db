#include "QNMWBEntryItemView.h"

#include "QNImageAsset.h"
#include "QNMergeWorkBenchStyle.h"
#include "UIImageView_QNExtension.h"

#include <QLabel>
#include <QPixmap>

QNMWBEntryItemView::QNMWBEntryItemView(const QNMWBItemBaseModel &entry, int iconSize, QWidget *parent)
    : QWidget(parent)
    , m_icon(new QLabel(this))
    , m_name(new QLabel(this))
    , m_iconSize(iconSize)
{
    m_icon->setScaledContents(true);
    const QString icon = entry.icon.isEmpty() ? entry.menuIcon : entry.icon;
    // The server names an entry's icon either by a picture of the app or by an address.
    if (icon.contains(QStringLiteral("://")))
        UIImageView_QNExtension::qn_setImageWithURLString(m_icon, icon);
    else
        m_icon->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(icon)));
    m_name->setTextFormat(Qt::PlainText);
    m_name->setAlignment(Qt::AlignCenter);
    m_name->setText(entry.name);
    QFont font = m_name->font();
    font.setPixelSize(QNMergeWorkBenchStyle::kEntryFontSize);
    m_name->setFont(font);
    m_name->setStyleSheet(QStringLiteral("color: #%1;").arg(QString::fromLatin1(QNMergeWorkBenchStyle::kMainText)));
}

void QNMWBEntryItemView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int top = std::max(0, (height() - m_iconSize - 8 - 17) / 2);
    m_icon->setGeometry((width() - m_iconSize) / 2, top, m_iconSize, m_iconSize);
    m_name->setGeometry(0, top + m_iconSize + 8, width(), 17);
}
