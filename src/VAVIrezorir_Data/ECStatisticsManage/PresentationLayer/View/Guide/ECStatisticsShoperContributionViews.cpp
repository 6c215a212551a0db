/*
 * Builds and fills the widgets of a customer ranking: a three-place podium, a list row, a column
 * head and a search result row. Constructors create the child widgets with a placeholder picture
 * where there is an avatar; models then fill the texts, and the resize handlers place everything
 * by fixed offsets. The list texts go to plain labels, while the search row's name and phone go to
 * markup labels and are escaped on the way by showText. A search row reads its key while it is
 * being filled, so the key has to be there before the model.
 */
#include "ECStatisticsShoperContributionViews.h"

#include "ECBasicStyle.h"
#include "PZImageView.h"
#include "QNImageAsset.h"
#include "QNString.h"
#include "QNMarkupLabel.h"
#include "UIImageView_ECExtension.h"
#include "ECStatisticsGuideStyle.h"

#include <QLabel>

namespace {
constexpr const char *kSccAvatar = "qn_public_header_placehoderT";

QLabel *sccLabel(QWidget *parent, double size, const QColor &colour, Qt::Alignment align, bool bold = false)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText); // server texts, never markup
    label->setFont(ECBasicStyle::systemFont(size, bold));
    label->setAlignment(align | Qt::AlignVCenter);
    ECBasicStyle::setTextColor(label, colour);
    return label;
}

// A search row's line: the matched words coloured, everything else shown as sent.
QLabel *sccMarkupLabel(QWidget *parent, double size, const QColor &colour)
{
    // Unlike sccLabel's plain text, what is set here is read as markup, so the caller has to
    // escape it first, as showText does.
    auto *label = new QNMarkupLabel(QNMarkup::composedRules(), parent);
    label->setFont(ECBasicStyle::systemFont(size, false));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ECBasicStyle::setTextColor(label, colour);
    return label;
}

QColor sccTitle() { return ECBasicStyle::hex(ECStatisticsGuideStyle::kShoperTitle); }
QColor sccDetail() { return ECBasicStyle::hex(ECStatisticsGuideStyle::kShoperDetail); }
QColor sccLine() { return ECBasicStyle::hex(ECStatisticsGuideStyle::kShoperLine); }
QColor sccPodium() { return ECBasicStyle::hex(ECStatisticsGuideStyle::kShoperCard); }

QString sccName(const QString &name)
{
    // Null-like texts ("null", "<null>") count as empty, as everywhere the server's texts are read.
    return QNString::isEmpty(name) ? QStringLiteral(" ") : name;
}

void sccAvatar(PZImageView *view, const QString &url)
{
    UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(view, url,
                                                                 QNImageAsset::imageNamed(QString::fromLatin1(kSccAvatar)));
}
} // namespace

ECStatisticsShoperContributionListHeader::ECStatisticsShoperContributionListHeader(QWidget *parent) : QWidget(parent)
{
    // The podium places stay hidden until setRankingList has a customer for them.
    for (Place &place : m_places) {
        place.view = new QWidget(this);
        place.view->setAutoFillBackground(true);
        ECBasicStyle::setBackground(place.view, sccPodium());
        place.image = new PZImageView(place.view);
        place.image->setImage(QNImageAsset::imageNamed(QString::fromLatin1(kSccAvatar)));
        place.rank = sccLabel(place.view, 14, ECBasicStyle::theme("kMain_one"), Qt::AlignHCenter, true);
        place.name = sccLabel(place.view, 13, sccTitle(), Qt::AlignHCenter);
        place.money = sccLabel(place.view, 14, sccTitle(), Qt::AlignHCenter, true);
        place.view->hide();
    }
}

void ECStatisticsShoperContributionListHeader::setRankingList(const QList<ECStatisticsShopperCustomDetailModelPtr> &rankingList)
{
    for (int i = 0; i < 3; ++i) {
        Place &place = m_places[i];
        // Places are taken by position in the list, not by the rank in the model: entry 0 goes to
        // the highest place. Entries after the third are ignored, and with two entries the third
        // place gets null and is hidden.
        const ECStatisticsShopperCustomDetailModelPtr row = i < rankingList.size() ? rankingList.at(i) : nullptr;
        place.view->setVisible(bool(row));
        // A hidden place keeps its old texts; they are replaced before it is seen again, because
        // showing it and filling it happen in the same pass.
        if (!row)
            continue;
        sccAvatar(place.image, row->imgUrl);
        place.name->setText(sccName(row->customerName));
        place.money->setText(row->contributionAmount);
        place.rank->setText(ECStatisticsShopperCustomDetailModel::podiumRank(row->achievementRanking));
    }
}

void ECStatisticsShoperContributionListHeader::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Second, first, third from the left; the first stands highest.
    const int w = (width() - 40) / 3;
    // Maps a slot from the left to an index in m_places. At width 340, w is 100 and the slots
    // start at 10, 120 and 230, so the 40 taken off are two margins and two gaps of 10.
    const int order[3] = {1, 0, 2};
    for (int slot = 0; slot < 3; ++slot) {
        Place &place = m_places[order[slot]];
        // The places differ at the top but share their bottom edge: in a header 168 high the first
        // is 150 tall and the others 136, and all end at 160.
        const int top = order[slot] == 0 ? 10 : 24;
        place.view->setGeometry(10 + slot * (w + 10), top, w, height() - top - 8);
        place.rank->setGeometry(0, 6, w, 18);
        place.image->setGeometry((w - 44) / 2, 28, 44, 44);
        place.name->setGeometry(4, 76, w - 8, 20);
        place.money->setGeometry(4, 98, w - 8, 22);
    }
}

ECStatisticsShoperContributionListCell::ECStatisticsShoperContributionListCell(CellStyle style, const QString &reuseIdentifier,
                                                                               QWidget *parent)
    : ECGuideRoundCornersCell(style, reuseIdentifier, parent)
{
    // The base separator is off because m_sepLine, inset within the card, does its work.
    setShowsSeparator(false);
    QWidget *content = contentView();
    m_rank = sccLabel(content, 14, sccDetail(), Qt::AlignHCenter, true);
    m_image = new PZImageView(content);
    m_image->setImage(QNImageAsset::imageNamed(QString::fromLatin1(kSccAvatar)));
    m_name = sccLabel(content, 14, sccTitle(), Qt::AlignLeft);
    m_money = sccLabel(content, 14, sccTitle(), Qt::AlignRight, true);
    m_sepLine = new QWidget(content);
    m_sepLine->setAutoFillBackground(true);
    ECBasicStyle::setBackground(m_sepLine, sccLine());
}

void ECStatisticsShoperContributionListCell::dataFill(const QNBaseModelPtr &model)
{
    // The cast does no check at run time, so the table must hand this cell that model type. A null
    // model leaves the row as it was.
    const auto row = std::static_pointer_cast<ECStatisticsShopperCustomDetailModel>(model);
    if (!row)
        return;
    sccAvatar(m_image, row->imgUrl);
    m_name->setText(sccName(row->customerName));
    m_money->setText(row->contributionAmount);
    m_rank->setText(ECStatisticsShopperCustomDetailModel::rowRank(row->achievementRanking));
}

void ECStatisticsShoperContributionListCell::cardEndsChanged()
{
    // The last row of a card has no line below it.
    m_sepLine->setVisible(!isLast());
}

void ECStatisticsShoperContributionListCell::resizeEvent(QResizeEvent *event)
{
    ECGuideRoundCornersCell::resizeEvent(event);
    // Horizontal places are measured from the card, vertical ones from the content view's full
    // height.
    const QRect card = cardRect();
    const int h = contentView()->height();
    m_rank->setGeometry(card.left() + 5, 0, 30, h);
    m_image->setGeometry(card.left() + 40, (h - 36) / 2, 36, 36);
    m_name->setGeometry(card.left() + 84, 0, card.width() / 2 - 60, h);
    // Starts 20 past the middle and ends 10 short of the card's right edge, where the
    // right-aligned amount sits.
    m_money->setGeometry(card.left() + card.width() / 2 + 20, 0, card.width() / 2 - 30, h);
    m_sepLine->setGeometry(card.left() + 15, h - 1, card.width() - 30, 1);
}

ECStatisticsShoperContributionSearchheader::ECStatisticsShoperContributionSearchheader(const QString &currencyName,
                                                                                       QWidget *parent)
    : QWidget(parent)
{
    m_rankCaption = sccLabel(this, 12, sccDetail(), Qt::AlignLeft);
    m_rankCaption->setText(QStringLiteral("排名"));
    m_nameCaption = sccLabel(this, 12, sccDetail(), Qt::AlignLeft);
    m_nameCaption->setText(QStringLiteral("客户"));
    m_unit = sccLabel(this, 12, sccDetail(), Qt::AlignRight);
    // The currency name is put into the caption once, here; the head has no setter to change it
    // later.
    m_unit->setText(QStringLiteral("业绩贡献(%1)").arg(currencyName));
}

void ECStatisticsShoperContributionSearchheader::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The captions span the head's full height and are centred vertically by their alignment; the
    // offsets are fixed, so only the unit follows the width.
    m_rankCaption->setGeometry(15, 0, 40, height());
    m_nameCaption->setGeometry(60, 0, 100, height());
    m_unit->setGeometry(width() / 2, 0, width() / 2 - 15, height());
}

ECStatisticsShoperContributionSearchCell::ECStatisticsShoperContributionSearchCell(CellStyle style,
                                                                                   const QString &reuseIdentifier,
                                                                                   QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    QWidget *content = contentView();
    m_rank = sccLabel(content, 14, sccDetail(), Qt::AlignHCenter, true);
    m_image = new PZImageView(content);
    m_image->setImage(QNImageAsset::imageNamed(QString::fromLatin1(kSccAvatar)));
    m_name = sccMarkupLabel(content, 14, sccTitle());
    m_phone = sccMarkupLabel(content, 12, sccDetail());
    m_money = sccLabel(content, 14, sccTitle(), Qt::AlignRight, true);
}

QString ECStatisticsShoperContributionSearchCell::highlighted(const QString &text, const QString &key, const QString &colour)
{
    if (text.isEmpty() || key.isEmpty())
        return {};
    // The search runs on the raw text and the pieces are escaped afterwards. Searching escaped
    // text would let the key "amp" match inside an escaped ampersand. For "Anna" and the key "n",
    // at is 1: "A" stays plain, the first "n" is coloured and "na" follows plain.
    const qsizetype at = text.indexOf(key);
    if (at < 0)
        return {};
    return text.left(at).toHtmlEscaped() + QStringLiteral("<span style=\"color:%1\">").arg(colour)
           + key.toHtmlEscaped() + QStringLiteral("</span>") + text.mid(at + key.size()).toHtmlEscaped();
}

void ECStatisticsShoperContributionSearchCell::showText(QLabel *label, const QString &text)
{
    // keyStr is read at this moment, so changing it later does not recolour a filled row until its
    // model is filled again. An empty result means there is nothing to colour, and the whole text
    // is then shown escaped.
    const QString markup = highlighted(text, keyStr, ECBasicStyle::theme("kMain_one").name());
    // The label keeps only the composed colour span; the server's text is escaped either way.
    label->setText(markup.isEmpty() ? QNMarkup::escaped(text) : markup);
}

void ECStatisticsShoperContributionSearchCell::dataFill(const QNBaseModelPtr &model)
{
    const auto row = std::static_pointer_cast<ECStatisticsShopperCustomDetailModel>(model);
    // On null the previous customer's texts and picture stay in place.
    if (!row)
        return;
    m_rank->setText(ECStatisticsShopperCustomDetailModel::rowRank(row->achievementRanking));
    m_money->setText(row->contributionAmount);
    sccAvatar(m_image, row->imgUrl);
    // Name and phone are searched separately, so a key found in both is coloured in both.
    showText(m_name, row->customerName);
    showText(m_phone, row->telephoneNum);
}

void ECStatisticsShoperContributionSearchCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    const int h = contentView()->height();
    const int w = contentView()->width();
    m_rank->setGeometry(10, 0, 30, h);
    m_image->setGeometry(45, (h - 36) / 2, 36, 36);
    m_name->setGeometry(90, 8, w / 2 - 60, 22);
    m_phone->setGeometry(90, 32, w / 2 - 60, 18);
    // The amount ends 15 short of the right edge, as the unit caption does in the column head.
    m_money->setGeometry(w / 2 + 20, 0, w / 2 - 35, h);
}

#include "moc_ECStatisticsShoperContributionViews.cpp"
