/*
 * Draws one QR code with an overlay label that covers it when the entry carries a failure text.
 * dataFill() can run many times on the same cell, so each call sets both the picture and the
 * overlay state. The cell handles no taps itself; both children let mouse events through.
 */
#include "ECOBBalanceCheckCollectionViewCell.h"

#include "ECOBBalanceCheckStyle.h"
#include "PZImageView.h"
#include "QNImageAsset.h"
#include "QNMarkupLabel.h"
#include "UIImageView_QNExtension.h"

#include <QLabel>

namespace CheckStyle = ECOBBalanceCheckStyle;

namespace {
constexpr const char *kBalanceCellPlaceholder = "ec_ob_balance_check_loading";
} // namespace

ECOBBalanceCheckCollectionViewCell::ECOBBalanceCheckCollectionViewCell(QWidget *parent)
    : QWidget(parent)
{
    m_qrcodeImageView = new PZImageView(this);
    // Created after the picture, so it is stacked above it as the later sibling.
    m_refreshTipLabel = new QNMarkupLabel(QNMarkup::composedRules(), this);
    m_refreshTipLabel->setAlignment(Qt::AlignCenter);
    m_refreshTipLabel->setFont(CheckStyle::font(CheckStyle::kOverlayFontPixels, true));
    QColor veil = CheckStyle::hex(CheckStyle::kOverlayHex);
    veil.setAlphaF(CheckStyle::kOverlayAlpha);
    // The veil is the label's own background, so hiding or showing the label switches the dimming
    // and the text together.
    m_refreshTipLabel->setStyleSheet(QStringLiteral("background:rgba(%1,%2,%3,%4);color:%5;")
                                         .arg(veil.red())
                                         .arg(veil.green())
                                         .arg(veil.blue())
                                         .arg(veil.alphaF())
                                         .arg(CheckStyle::hex(CheckStyle::kWhiteHex).name()));
    m_refreshTipLabel->hide();
    // Taps belong to the carousel, which reports the item.
    m_qrcodeImageView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_refreshTipLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ECOBBalanceCheckCollectionViewCell::dataFill(const ECOBQrCodeUrlListModel &entry)
{
    const QString expireFailureText = entry.expireFailureText;
    if (!entry.image.isNull()) {
        UIImageView_QNExtension::qn_setImageWithURLString(m_qrcodeImageView, QString(), entry.image);
    } else {
        UIImageView_QNExtension::qn_setImageAlwaysOrientationUpWithURLString(
            m_qrcodeImageView, entry.qrcodeUrl,
            QNImageAsset::imageNamed(QString::fromLatin1(kBalanceCellPlaceholder)));
    }
    // The carousel refills existing cells, so an overlay from an earlier entry has to be taken
    // away here, text included.
    if (expireFailureText.isEmpty()) {
        m_refreshTipLabel->hide();
        m_refreshTipLabel->clear();
        return;
    }
    // Each line at least the overlay's line height, the text's own line break kept.
    QStringList lines;
    // The label shows markup, so each line is escaped to keep characters such as "<" literal.
    // Splitting comes first and the break tags are joined in afterwards; otherwise they would be
    // escaped too.
    for (const QString &line : expireFailureText.split(QLatin1Char('\n')))
        lines << line.toHtmlEscaped();
    // The text is put in by the last arg(), so a "%1" inside it stays as it is and is not taken
    // for a placeholder.
    m_refreshTipLabel->setText(QStringLiteral("<div style=\"line-height:%1px\">%2</div>")
                                   .arg(CheckStyle::kOverlayLineHeight)
                                   .arg(lines.join(QStringLiteral("<br/>"))));
    // Keeps the unescaped text readable, since the label was given the wrapped markup.
    m_refreshTipLabel->setProperty("plainText", expireFailureText);
    m_refreshTipLabel->show();
}

void ECOBBalanceCheckCollectionViewCell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Picture and overlay both fill the whole cell, so they stay aligned at whatever size the
    // carousel gives it.
    m_qrcodeImageView->setGeometry(rect());
    m_refreshTipLabel->setGeometry(rect());
}

#include "moc_ECOBBalanceCheckCollectionViewCell.cpp"
