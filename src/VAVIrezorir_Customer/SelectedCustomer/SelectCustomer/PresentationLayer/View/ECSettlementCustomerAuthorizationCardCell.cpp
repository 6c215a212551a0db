/*
 * Draws a rounded card and keeps a remotely loaded picture centred on it. setUrl starts the load
 * with a placeholder image, and resizeEvent alone positions the picture, so the card needs a size
 * before the picture is visible in its place.
 */
#include "ECSettlementCustomerAuthorizationCardCell.h"

#include "ECSettlementSelectCustomerStyle.h"
#include "PZImageView.h"
#include "UIImageView_ECExtension.h"

#include <QPainter>
#include <QPainterPath>

namespace S = ECSettlementSelectCustomerStyle;

ECSettlementCustomerAuthorizationCardCell::ECSettlementCustomerAuthorizationCardCell(QWidget *parent) : QWidget(parent)
{
    cardImageView = new PZImageView(this);
    cardImageView->setObjectName(QStringLiteral("cardImageView"));
    // Presses on the picture fall through to the card, so the whole card reacts as one surface.
    cardImageView->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ECSettlementCustomerAuthorizationCardCell::setUrl(const QString &url)
{
    m_url = url;
    UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(cardImageView, url,
                                                                 QNImageAsset::imageNamed(S::kPictureCardLoading));
}

void ECSettlementCustomerAuthorizationCardCell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), S::kPopCardRadius, S::kPopCardRadius);
    painter.fillPath(path, S::hex(S::kWhiteHex));
}

void ECSettlementCustomerAuthorizationCardCell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The margin scales with the card: at kPopCardSize it equals kPopCardImageInset, at half that
    // width it is half as much, rounded down.
    const int inset = int(S::kPopCardImageInset * width() / double(S::kPopCardSize));
    cardImageView->setGeometry(rect().adjusted(inset, inset, -inset, -inset));
}

#include "moc_ECSettlementCustomerAuthorizationCardCell.cpp"
