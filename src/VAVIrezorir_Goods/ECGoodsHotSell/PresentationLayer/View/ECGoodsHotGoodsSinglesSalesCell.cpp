/*
 * Draws one ranking row and turns its two touch points into a single delegate call. dataFill
 * writes the record into labels, image and price, and needs currencySign set beforehand because
 * the price markup is built there. A tap on the image sends type 0 and the share button type 1,
 * unless the record's sale channel stops it first. Positions are set in resizeEvent alone,
 * whatever the record holds.
 */
#include "ECGoodsHotGoodsSinglesSalesCell.h"

#include "ECPurchaseGoodsStyle.h"
#include "PZImageView.h"
#include "QNMarkupLabel.h"
#include "QNSVP.h"
#include "UIImageView_ECExtension.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace PGS = ECPurchaseGoodsStyle;

namespace {
constexpr int kHotCellImageSide = 80;
} // namespace

ECGoodsHotGoodsSinglesSalesCell::ECGoodsHotGoodsSinglesSalesCell(CellStyle style, const QString &reuseIdentifier,
                                                                 QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    // The base's separator is turned off because the row draws its own line, which setIsLast can
    // hide.
    setShowsSeparator(false);
    QWidget *content = contentView();
    PGS::setBackground(content, PGS::theme(PGS::kWhiteId));
    m_cellImageView = new PZImageView(content);
    m_cellImageView->setObjectName(QStringLiteral("hotGoodsImage"));
    // Image taps are caught in eventFilter; without this registration imageAction would not be
    // reached.
    m_cellImageView->installEventFilter(this);
    m_cellTitleLabel = new QLabel(content);
    m_cellTitleLabel->setFont(PGS::systemFont(14));
    PGS::setTextColor(m_cellTitleLabel, PGS::hex(PGS::kTitleHex));
    m_cellSubCountLabel = new QLabel(content);
    m_cellSubCountLabel->setFont(PGS::systemFont(12));
    PGS::setTextColor(m_cellSubCountLabel, PGS::hex(PGS::kGreyHex));
    m_cellAwardMoneyLabel = new QLabel(content);
    m_cellAwardMoneyLabel->setFont(PGS::systemFont(12));
    PGS::setTextColor(m_cellAwardMoneyLabel, PGS::hex(PGS::kCommissionHex));
    // These three show record text, so plain format keeps markup in a goods name from being
    // rendered. The price label is set up separately because it does take markup, and moneyHtml
    // escapes its parts.
    for (QLabel *label : {m_cellTitleLabel, m_cellSubCountLabel, m_cellAwardMoneyLabel}) {
        label->setTextFormat(Qt::PlainText);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    m_cellMoneyLabel = new QNMarkupLabel(QNMarkup::composedRules(), content);
    m_cellMoneyLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_cellSepLine = new QWidget(content);
    m_cellSepLine->setAutoFillBackground(true);
    PGS::setBackground(m_cellSepLine, PGS::theme(PGS::kAssistSexId));
    m_shareButton = new QPushButton(QStringLiteral("推荐"), content);
    m_shareButton->setObjectName(QStringLiteral("hotGoodsShare"));
    m_shareButton->setStyleSheet(PGS::roundButtonSheet(26, false));
    connect(m_shareButton, &QPushButton::clicked, this, [this] { cellRecommendAction(); });
}

QString ECGoodsHotGoodsSinglesSalesCell::countText(const ECGoodsGoodsHotModel &row)
{
    // With 12 promotions and 3 sold this reads "推广12次 | 已售3件".
    return QStringLiteral("推广%1次 | 已售%2件").arg(row.promotionTimes).arg(row.saleNum);
}

QString ECGoodsHotGoodsSinglesSalesCell::moneyHtml(const QString &price, const QString &currencySign)
{
    // An empty sign would be found at position 0, so it is ruled out first. For "￥12.50" with sign
    // "￥" the sign is set at 13px and "12.50" at 15px; a price without the sign goes whole into
    // the larger part.
    const qsizetype at = currencySign.isEmpty() ? -1 : price.indexOf(currencySign);
    const QString sign = at >= 0 ? currencySign : QString();
    QString rest = price;
    if (at >= 0)
        rest.remove(at, currencySign.size());
    const QString colour = PGS::hex(PGS::kHotPriceHex).name();
    // The three values are filled in by one arg call, so a "%1" inside the price is not mistaken
    // for a placeholder.
    return QStringLiteral("<span style=\"color:%1;font-weight:bold;\"><span style=\"font-size:13px;\">%2</span>"
                          "<span style=\"font-size:15px;\">%3</span></span>")
        .arg(colour, sign.toHtmlEscaped(), rest.toHtmlEscaped());
}

ECGoodsGoodsHotModelPtr ECGoodsHotGoodsSinglesSalesCell::record() const
{
    // An unchecked cast: the cell relies on being given this record type only. A null model stays
    // null, which the callers test for.
    return std::static_pointer_cast<ECGoodsGoodsHotModel>(baseModel());
}

void ECGoodsHotGoodsSinglesSalesCell::dataFill(const QNBaseModelPtr &model)
{
    auto row = std::static_pointer_cast<ECGoodsGoodsHotModel>(model);
    // A null model leaves the texts and image of the previous fill in place.
    if (!row)
        return;
    m_cellTitleLabel->setText(row->goodsName);
    UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(m_cellImageView, row->imgUrl);
    m_cellSubCountLabel->setText(countText(*row));
    m_cellAwardMoneyLabel->setText(row->commissionDesc);
    m_cellMoneyLabel->setText(moneyHtml(row->disPlaySalePrice, currencySign));
}

void ECGoodsHotGoodsSinglesSalesCell::setIsLast(bool last)
{
    m_cellSepLine->setVisible(!last);
}

void ECGoodsHotGoodsSinglesSalesCell::imageAction()
{
    if (delegate && record())
        delegate->hotGoodsSinglesSalesCell(this, record(), 0);
}

void ECGoodsHotGoodsSinglesSalesCell::cellRecommendAction()
{
    const ECGoodsGoodsHotModelPtr row = record();
    if (!row)
        return;
    // Stops before the delegate is told, so for such goods the notice appears and the page's own
    // canShare check is not reached.
    if (row->saleChannelType == 2) {
        QNSVP::showSVPWithType(1, QStringLiteral("当前商品暂不支持线上售卖"), 2, true, nullptr);
        return;
    }
    if (delegate)
        delegate->hotGoodsSinglesSalesCell(this, row, 1);
}

bool ECGoodsHotGoodsSinglesSalesCell::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_cellImageView && event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // The release goes to the widget that took the press even when the pointer has left it, so
        // the position is checked: dragging off the image before letting go cancels the tap.
        if (mouse->button() == Qt::LeftButton && m_cellImageView->rect().contains(mouse->position().toPoint())) {
            imageAction();
            // Ends the event here; the image view itself does not see this release.
            return true;
        }
    }
    return QNBaseTableViewCell::eventFilter(watched, event);
}

void ECGoodsHotGoodsSinglesSalesCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    // Falls back to the cell's own size while the content view has none yet.
    const int width = contentView()->width() > 0 ? contentView()->width() : this->width();
    const int height = contentView()->height() > 0 ? contentView()->height() : this->height();
    // Centres the image, and the text lines hang from the same top. In a row 110 high, top is 15
    // and the image spans 15 to 95.
    const int top = (height - kHotCellImageSide) / 2;
    m_cellImageView->setGeometry(15, top, kHotCellImageSide, kHotCellImageSide);
    const int x = 15 + kHotCellImageSide + 10;
    // The text column starts at 105 and ends 15 short of the right edge: 255 wide in a row of 375.
    // The price gets 70 less and so ends at 290, ten pixels before the button at 300.
    const int textWidth = qMax(0, width - x - 15);
    m_cellTitleLabel->setGeometry(x, top, textWidth, 20);
    m_cellSubCountLabel->setGeometry(x, top + 22, textWidth, 18);
    m_cellAwardMoneyLabel->setGeometry(x, top + 42, textWidth, 18);
    m_cellMoneyLabel->setGeometry(x, top + 60, qMax(0, textWidth - 70), 20);
    m_shareButton->setGeometry(width - 15 - 60, top + 56, 60, 26);
    // The line starts under the text column, not under the image, and runs to the right edge.
    m_cellSepLine->setGeometry(x, height - 1, qMax(0, width - x), 1);
}

#include "moc_ECGoodsHotGoodsSinglesSalesCell.cpp"
