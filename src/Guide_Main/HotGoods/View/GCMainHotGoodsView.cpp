/*
 * Draws the hot-goods card: a header, an empty-list notice and a grid of tiles. setGoosList copies
 * the entries, derives their price texts and has reloadGoodsList build a tile for each; the tile
 * keeps its entry for later taps. Opening the page, from a tile or from the header button, runs
 * through hotGoodsOpenPage, while sharing goes to GCMainShareTool. Tile sizes follow the screen
 * width, the header follows the card's own width.
 */
#include "GCMainHotGoodsView.h"

#include "GCMainHotGoodsPrice.h"
#include "GCMainNoDataView.h"
#include "GCMainShareTool.h"
#include "GCMainCardImage.h"
#include "Guide_CommonGlobalVariable.h"
#include "GuideMainStyle.h"
#include "PZAppConfigRouter.h"
#include "PZImageView.h"
#include "PZThemeManager.h"
#include "PZToastPresenter.h"
#include "QNElidedText.h"
#include "QNMarkupLabel.h"
#include "QNRoundedBox.h"
#include "QNScreen.h"
#include "QNSafeTextDocument.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <cmath>

namespace {
const QString kHotGoodsPage = QStringLiteral("page://{bosId}/{key}/Orvandel/opportunities/hotgoods");
using GuideMainStyle::kHotGoodsRankingColour;
using GuideMainStyle::kHotGoodsTitleColour;
using GuideMainStyle::kHotGoodsShareBackground;

// Adds the identity through paramsExtent, so it overrides same-named keys in params. The callback
// captures nothing, so it stays valid even if the card is deleted before the router answers.
void hotGoodsOpenPage(const QVariantMap &params)
{
    PZAppConfigRouter::queryRouterConfig(kHotGoodsPage, Guide_CommonGlobalVariable::paramsExtent(params), false,
                                         [](bool success, const PZAppConfigRouterItemPtr &, const QString &message) {
                                             if (!success)
                                                 PZToastPresenter::makeToastWithMessage(message);
                                         });
}

// The 40 is the 10 margin on each side plus two gaps of 10 between three tiles: a screen 370 wide
// gives (370 - 40) / 3 = 110.
double hotGoodsTileWidth() { return (QNScreen::mainScreenWidth() - 40) / 3; }
} // namespace

// Stacks the children from the top by the width w: a square image, the name at w + 8, the ranking
// line at w + 29. The button is placed from the bottom edge instead, so the frame's height must
// leave room for all of them.
GCMainHotGoodsItem::GCMainHotGoodsItem(const QRect &frame, QWidget *parent) : QWidget(parent)
{
    setGeometry(frame);
    setObjectName(QStringLiteral("GCMainHotGoodsItem"));
    GuideMainStyle::cardBox(this);
    const int w = frame.width();
    m_goodImageView = new PZImageView(this);
    m_goodImageView->setContentMode(PZImageView::ContentMode::ScaleAspectFill);
    m_goodImageView->setGeometry(0, 0, w, w);
    m_goodTitle = new QLabel(this);
    m_goodTitle->setFont(GuideMainStyle::regular(12));
    m_goodTitle->setStyleSheet(QStringLiteral("color: %1;").arg(GuideMainStyle::hex(kHotGoodsTitleColour).name()));
    m_goodTitle->setGeometry(8, w + 8, w - 16, 16);
    m_goodRanking = new QNMarkupLabel(QNMarkup::composedRules(), this);
    // With text interaction on, a label takes mouse presses for itself; off, a tap on the ranking
    // line reaches the tile.
    m_goodRanking->setTextInteractionFlags(Qt::NoTextInteraction);
    m_goodRanking->setGeometry(8, w + 8 + 16 + 5, w - 16, 16);
    m_shareBtn = new QPushButton(QStringLiteral("去推荐"), this);
    m_shareBtn->setFont(GuideMainStyle::semibold(12));
    m_shareBtn->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; }")
                                  .arg(GuideMainStyle::hex(kHotGoodsShareBackground).name(),
                                       GuideMainStyle::hex(kHotGoodsTitleColour).name()));
    m_shareBtn->setGeometry(0, frame.height() - 30, w, 30);
    connect(m_shareBtn, &QPushButton::clicked, this, &GCMainHotGoodsItem::shareAction);
}

// Walks the number matches and wraps the text between them as regular spans: "Top 3 of 120"
// becomes "Top ", bold "3", " of ", bold "120". Empty text gives an empty string.
QString GCMainHotGoodsItem::modifyNumberBold(const QString &text)
{
    const QString colour = GuideMainStyle::hex(kHotGoodsRankingColour).name();
    const auto span = [&colour](const QString &part, bool bold) {
        // All four values are filled in by one arg call, so a "%1" inside the server's text is not
        // taken for a placeholder, as it could be with chained calls.
        return QStringLiteral("<span style=\"color:%1; font-size:%2px;%3\">%4</span>")
            .arg(colour, bold ? QStringLiteral("13") : QStringLiteral("12"),
                 bold ? QStringLiteral(" font-weight:bold;") : QString(), part.toHtmlEscaped());
    };
    // A decimal such as "12.5" is one match, but a comma splits: "1,200" gives "1" and "200" in
    // bold with a regular comma between.
    static const QRegularExpression number(QStringLiteral("([0-9]\\d*\\.?\\d*)"));
    QString html;
    qsizetype at = 0;
    auto it = number.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        if (match.capturedStart() > at)
            html += span(text.mid(at, match.capturedStart() - at), false);
        html += span(match.captured(), true);
        at = match.capturedEnd();
    }
    if (at < text.size())
        html += span(text.mid(at), false);
    return html;
}

// Measures the marked-up text rather than the plain one, because bold digits are wider. It relies
// on the ranking label's width and font, both in place once the constructor has run.
QString GCMainHotGoodsItem::fittedRanking(const QString &tag) const
{
    const int room = m_goodRanking->width();
    const auto fits = [this, room](const QString &text) {
        // Measured as the label draws it: sanitised, in a document that loads nothing.
        QNSafeTextDocument document;
        // A text document has a margin by default, which would count towards the width and cut the
        // text too early.
        document.setDocumentMargin(0);
        document.setDefaultFont(m_goodRanking->font());
        document.setHtml(QNMarkup::sanitized(modifyNumberBold(text), QNMarkup::composedRules()));
        return document.idealWidth() <= room;
    };
    if (tag.isEmpty() || fits(tag))
        return tag;
    const QString ellipsis(QChar(0x2026));
    // Drops one character at a time from the end until the rest plus "…" fits. If nothing fits,
    // keep reaches 0 and the result is "…" alone.
    qsizetype keep = tag.size() - 1;
    while (keep > 0 && !fits(tag.left(keep) + ellipsis))
        --keep;
    return tag.left(keep) + ellipsis;
}

void GCMainHotGoodsItem::setInfoModel(const GCMainHotGoodInfoModel &model)
{
    // The whole entry is kept because clickAction and shareAction read their ids and sales channel
    // from it later.
    m_infoModel = model;
    // One line ending in "…" when the name is longer than the tile.
    QNElidedText::setText(m_goodTitle, model.goodsName);
    // An entry without a ranking text shows an empty line; a longer one than the line ends in "…".
    m_goodRanking->setText(modifyNumberBold(fittedRanking(model.tag)));
    GCMainCardImage::load(m_goodImageView, model.imgUrl);
}

void GCMainHotGoodsItem::mousePressEvent(QMouseEvent *event)
{
    // Pressing another button while the left one is held clears the flag and so cancels the tap.
    // Accepting the event keeps it from passing on to the card.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void GCMainHotGoodsItem::mouseReleaseEvent(QMouseEvent *event)
{
    // A release outside the tile does not count, so a user can drag off to cancel.
    const bool tap = m_pressed && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (tap)
        clickAction();
}

void GCMainHotGoodsItem::clickAction()
{
    // Only the goods id and the channel, as decimal text, come from the entry. The route's product
    // ids come from the shared state through paramsExtent, not from m_infoModel.
    hotGoodsOpenPage(QVariantMap{{QStringLiteral("id"), m_infoModel.goodsId},
                                 {QStringLiteral("saleChannelType"), QString::number(m_infoModel.saleChannelType)}});
}

void GCMainHotGoodsItem::shareAction()
{
    // Channel 2 is not sold online, so the user gets a notice and the share sheet stays closed.
    if (m_infoModel.saleChannelType == 2) {
        PZToastPresenter::makeToastWithMessage(QStringLiteral("当前商品暂不支持线上售卖"));
        return;
    }
    // Sharing, unlike opening the page, uses the product ids of this entry.
    const QVariantMap productInfo{{QStringLiteral("productId"), m_infoModel.productId},
                                  {QStringLiteral("productInstanceId"), m_infoModel.productInstanceId}};
    GCMainShareTool::sharedGCMainShareTool().showShareViewWithGoodsID(m_infoModel.goodsId, productInfo,
                                                                      QStringLiteral("GOODS"));
}

GCMainHotGoodsView::GCMainHotGoodsView(QWidget *parent) : QWidget(parent)
{
    // A QWidget subclass does not paint a style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setObjectName(QStringLiteral("GCMainHotGoodsView"));
    setStyleSheet(QStringLiteral("#GCMainHotGoodsView { background: #%1; }")
                      .arg(QLatin1String(GuideMainStyle::kCardBackground)));
    m_titleLabel = new QLabel(QStringLiteral("热销商品"), this);
    m_titleLabel->setFont(GuideMainStyle::semibold(15));
    m_titleLabel->setStyleSheet(
        QStringLiteral("color: %1;").arg(PZThemeManager::tm_colorWithID(QStringLiteral("kMain_four")).name()));
    m_noDataView = new GCMainNoDataView(this);
    m_noDataView->setTitleStr(QStringLiteral("暂无热销商品"));
    GuideMainStyle::cardBox(m_noDataView);
    m_noDataView->hide();
    m_moreButton = new QPushButton(QStringLiteral("更多"), this);
    m_moreButton->setFont(GuideMainStyle::semibold(13));
    m_moreButton->setFlat(true);
    m_moreButton->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: none; background: transparent; }")
                                    .arg(PZThemeManager::tm_colorWithID(QStringLiteral("kMain_four")).name()));
    connect(m_moreButton, &QPushButton::clicked, this, &GCMainHotGoodsView::clickMore);
    // Must follow the creation of the children, since layoutHeader uses all three without a null
    // check.
    layoutHeader();
    reloadGoodsList();
}

void GCMainHotGoodsView::layoutHeader()
{
    const double screenWidth = QNScreen::mainScreenWidth();
    // Falls back to the screen width while the card has none. On a card 370 wide, a 40 by 20
    // button lands at x = 370 - 15 - 40 = 315 and y = 10 + 7 - 10 = 7, centred on the title line.
    const int cardWidth = width() > 0 ? width() : int(screenWidth);
    m_titleLabel->setGeometry(10, 10, int(screenWidth / 2), 15);
    m_moreButton->adjustSize();
    const QSize more = m_moreButton->sizeHint();
    m_moreButton->setGeometry(cardWidth - 15 - more.width(), 10 + 15 / 2 - more.height() / 2, more.width(),
                              more.height());
    // The top, 10 + 15 + 15 = 40, equals the start of the first tile row in reloadGoodsList;
    // change both together.
    m_noDataView->setGeometry(10, 10 + 15 + 15, cardWidth - 20, 80);
}

void GCMainHotGoodsView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Only the header and the notice move; tiles keep their frames, which do not depend on the
    // card's width.
    layoutHeader();
}

void GCMainHotGoodsView::setGoosList(const QList<GCMainHotGoodInfoModel> &list)
{
    m_goosList = list;
    // Fills the stored copy, not the caller's list, and does so before tiles are made, because
    // each tile copies its entry.
    for (GCMainHotGoodInfoModel &model : m_goosList)
        GCMainHotGoodsPrice::fill(model);
    if (!m_goosList.isEmpty()) {
        m_noDataView->hide();
        // The button needs at least two full rows: five entries hide it, six show it.
        m_moreButton->setVisible(m_goosList.size() >= 6);
        reloadGoodsList();
    } else {
        m_noDataView->show();
        m_moreButton->hide();
    }
}

void GCMainHotGoodsView::reloadGoodsList()
{
    const double w = hotGoodsTileWidth();
    // The 83 is what the tile stacks below its square image: 8 + 16 + 5 + 16 for the two text
    // lines, a gap of 8 and the 30 high button.
    const double h = w + 83;
    for (qsizetype i = 0; i < m_goosList.size(); ++i) {
        // Fills row by row. With w = 110 and h = 193, index 4 is column 1, row 1, at x = 10 + 120
        // = 130 and y = 40 + 203 = 243.
        const int column = int(i % 3);
        const int row = int(i / 3);
        const double x = 10 + column * (w + 10);
        const double y = 40 + row * (h + 10);
        const QRect frame(int(std::lround(x)), int(std::lround(y)), int(std::lround(w)), int(std::lround(h)));
        auto *item = new GCMainHotGoodsItem(frame, this);
        item->setInfoModel(m_goosList.at(i));
        // A child added to a parent that is already visible stays hidden until shown. The card, as
        // parent, deletes the tile.
        item->show();
        m_items.append(item);
    }
}

// Sends no goods id, so the route carries just the identity keys that paramsExtent adds.
void GCMainHotGoodsView::clickMore() { hotGoodsOpenPage(QVariantMap()); }

#include "moc_GCMainHotGoodsView.cpp"
