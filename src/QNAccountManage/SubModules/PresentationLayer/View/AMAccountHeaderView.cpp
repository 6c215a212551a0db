#include "AMAccountHeaderView.h"

#include "PZImageView.h"
#include "PZLabel.h"
#include "AMAccountCentreStyle.h"
#include "QNHexColor.h"
#include "QNImageAsset.h"
#include "QNLine.h"
#include "UIFont_PZ.h"
#include "UIImageView_QNExtension.h"
#include "UIScreen_PZ.h"
#include "UIView_PZ.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int kHeaderLogoSide = 48;
constexpr int kHeaderInset = 14;
constexpr int kHeaderTitleGap = 12;
constexpr int kHeaderArrowSide = 14;
constexpr int kHeaderTitleHeight = 20;
constexpr int kHeaderTypeHeight = 16;
} // namespace

AMAccountHeaderView::AMAccountHeaderView(const QRect &frame, QWidget *parent) : QWidget(parent)
{
    setGeometry(frame);
    setObjectName(QStringLiteral("AMAccountHeaderView"));
    m_iconImgView = new PZImageView(QNImageAsset::imageNamed(QStringLiteral("am_image_application_logo")), this);
    m_iconImgView->setObjectName(QStringLiteral("iconImgView"));
    UIView_PZ::setCornerRadius(m_iconImgView, kHeaderLogoSide / 2.0, UIRectCorner::allCorners);

    m_maskView = PZLabel::label(QStringLiteral("已过期"), QColor(Qt::white), UIFont_PZ::barndFontWithFontType(15),
                                QNHexColor::colorWithHexString(AMAccountCentreStyle::kExpiredMaskHex, 0.7));
    m_maskView->setParent(this);
    m_maskView->setObjectName(QStringLiteral("maskView"));
    m_maskView->setAlignment(Qt::AlignCenter);
    UIView_PZ::setCornerRadius(m_maskView, kHeaderLogoSide / 2.0, UIRectCorner::allCorners);

    m_titleLabel = PZLabel::label(QStringLiteral("泰珑商户"), QColor(Qt::black), UIFont_PZ::barndMediumFont(17));
    m_titleLabel->setParent(this);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setBackgroundColor(std::nullopt);

    m_typeDescrLabel = PZLabel::label(QString(), AMAccountCentreStyle::brandBlue(), UIFont_PZ::barndMediumFont(12));
    m_typeDescrLabel->setParent(this);
    m_typeDescrLabel->setObjectName(QStringLiteral("typeDescrLabel"));
    m_typeDescrLabel->setBackgroundColor(std::nullopt);
    // The server's texts show as they are, never as markup.
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_typeDescrLabel->setTextFormat(Qt::PlainText);

    m_rightImgView = new PZImageView(QNImageAsset::imageNamed(QStringLiteral("am_icon_arrow_right_gary")), this);
    // Half a point along the card's bottom edge: the screen's thinnest line.
    auto *bottomLine = new QNLineView(AMAccountCentreStyle::lineColor(), this, 0.5);
    bottomLine->setObjectName(QStringLiteral("bottomLine"));
    bottomLine->setEdge(Qt::BottomEdge);
    m_bottomLine = bottomLine;
    layoutViews();
}

void AMAccountHeaderView::updateWithIconImageUrl(const QString &url, const QString &title, const QString &typeDescr,
                                                 bool hiddenMaskView)
{
    m_iconUrl = url;
    UIImageView_QNExtension::qn_setImageWithURLString(m_iconImgView, url);
    m_titleLabel->setText(title);
    m_maskView->setHidden(hiddenMaskView);
    m_typeDescrLabel->setText(typeDescr);
    m_typeDescrLabel->setHidden(typeDescr.isEmpty());
    QFont measure;
    measure.setPixelSize(12);
    const QRect box(0, 0, int(UIScreen_PZ::width() / 2), kHeaderTitleHeight);
    m_typeDescrWidth = QFontMetrics(measure).boundingRect(box, Qt::TextSingleLine, typeDescr).width();
    layoutViews();
}

void AMAccountHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutViews();
}

void AMAccountHeaderView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
}

void AMAccountHeaderView::mouseReleaseEvent(QMouseEvent *event)
{
    if (rect().contains(event->position().toPoint()))
        Q_EMIT tapped();
    QWidget::mouseReleaseEvent(event);
}

void AMAccountHeaderView::layoutViews()
{
    const int w = width();
    const int h = height();
    const QRect logo(kHeaderInset, (h - kHeaderLogoSide) / 2, kHeaderLogoSide, kHeaderLogoSide);
    m_iconImgView->setGeometry(logo);
    m_maskView->setGeometry(logo);
    m_maskView->raise();
    const int left = logo.right() + 1 + kHeaderTitleGap;
    const int titleWidth = qMin(m_titleLabel->sizeHint().width(), int(UIScreen_PZ::width()) - 150);
    if (!m_typeDescrLabel->text().isEmpty()) {
        m_titleLabel->setGeometry(left, logo.top() + 5, titleWidth, kHeaderTitleHeight);
        m_typeDescrLabel->setGeometry(left, m_titleLabel->geometry().bottom() + 1 + 5, m_typeDescrWidth + 15,
                                      kHeaderTypeHeight);
    } else {
        const int titleHeight = m_titleLabel->sizeHint().height();
        m_titleLabel->setGeometry(left, logo.center().y() - titleHeight / 2, titleWidth, titleHeight);
        m_typeDescrLabel->setGeometry(left, m_titleLabel->geometry().bottom() + 1 + 5, m_typeDescrWidth + 15, 0);
    }
    m_rightImgView->setGeometry(w - kHeaderInset - kHeaderArrowSide, logo.center().y() - kHeaderArrowSide / 2,
                                kHeaderArrowSide, kHeaderArrowSide);
    m_bottomLine->setGeometry(14, h - 1, qMax(0, w - 28), 1);
}

#include "moc_AMAccountHeaderView.cpp"
