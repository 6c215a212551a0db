#include "ECWorkBenchMoreView.h"

#include "PZThemeManager.h"
#include "QNImageAsset.h"
#include "VAVIrezorirStyle.h"

#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPixmap>

ECWorkBenchMoreView::ECWorkBenchMoreView(QWidget *parent)
    : QWidget(parent)
{
    bgView();
    titleLabel();
    iconImg();
    layoutParts();
}

QWidget *ECWorkBenchMoreView::bgView()
{
    if (!m_bgView) {
        m_bgView = new QWidget(this);
        m_bgView->setObjectName(QStringLiteral("ecMoreBg"));
        m_bgView->setAttribute(Qt::WA_StyledBackground);
        m_bgView->setStyleSheet(QStringLiteral("#ecMoreBg { background-color: white; border: 1px solid %1; border-radius: 10px; }")
                                    .arg(VAVIrezorirStyle::hex(VAVIrezorirStyle::kCardBorderHex).name()));
    }
    return m_bgView;
}

QLabel *ECWorkBenchMoreView::titleLabel()
{
    if (!m_titleLabel) {
        m_titleLabel = new QLabel(QStringLiteral("更多"), this);
        m_titleLabel->setWordWrap(true);
        m_titleLabel->setAlignment(Qt::AlignCenter);
        QFont font = m_titleLabel->font();
        font.setPixelSize(13);
        font.setBold(true);
        m_titleLabel->setFont(font);
        QPalette palette = m_titleLabel->palette();
        palette.setColor(QPalette::WindowText, PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one")));
        m_titleLabel->setPalette(palette);
    }
    return m_titleLabel;
}

QLabel *ECWorkBenchMoreView::iconImg()
{
    if (!m_iconImg) {
        m_iconImg = new QLabel(this);
        m_iconImg->setScaledContents(true);
        m_iconImg->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QString::fromLatin1(kIconImage))));
    }
    return m_iconImg;
}

void ECWorkBenchMoreView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutParts();
}

void ECWorkBenchMoreView::layoutParts()
{
    m_bgView->setGeometry(rect());
    // 15 wide: the two characters stand one above the other, their centre 10 above the tile's.
    const int titleX = (width() - 15) / 2;
    const int titleY = height() / 2 - 10 - 20;
    m_titleLabel->setGeometry(titleX, titleY, 15, 40);
    m_iconImg->setGeometry(titleX, titleY + 40 + 5, 15, 15);
    m_titleLabel->raise();
    m_iconImg->raise();
}

#include "moc_ECWorkBenchMoreView.cpp"
