/*
 * Builds a tile's picture, name, ranking line and button once at places worked out from the given
 * frame, then fills them from a goods model. The ranking passes through two static steps, one that
 * marks its figures bold and one that cuts the marked text to the line, before it reaches the
 * label. The uncut marked text stays in a member. The button acts on the stored model, so the tile
 * has to be filled before a tap means anything.
 */
#include "ECWorkBenchHotGoodsItem.h"
#include "QNLine.h"

#include "QNRoundedBox.h"

#include "CTMediator_VAVIrezorir.h"
#include "ECGuideWBRichText.h"
#include "ECGuideWorkBenchStyle.h"
#include "PZImageView.h"
#include "QNCommonTool.h"
#include "QNMarkupLabel.h"
#include "QNSVP.h"
#include "UIImageView_QNExtension.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

ECWorkBenchHotGoodsItem::ECWorkBenchHotGoodsItem(const QRect &frame, QWidget *parent) : QWidget(parent)
{
    using namespace ECGuideWorkBenchStyle;
    setGeometry(frame);
    setObjectName(QStringLiteral("hotGoodsTile"));
    // White, rounded 10 with the picture cut to it, and a hairline border over it.
    QNRoundedBox::apply(this, {10, Qt::white, kHairline, QColor(css(kCardBorder)), true});
    const int w = frame.width();
    m_goodImageView = new PZImageView(this);
    m_goodImageView->setGeometry(0, 0, w, w);
    m_goodImageView->setContentMode(PZImageView::ContentMode::ScaleAspectFill);
    m_goodTitle = new QLabel(this);
    m_goodTitle->setFont(regular(12));
    // Plain text keeps the label from reading a goods name that looks like markup as rich text.
    m_goodTitle->setTextFormat(Qt::PlainText);
    m_goodTitle->setStyleSheet(QStringLiteral("color: %1; background: transparent; border: none;").arg(css(kGoodsTitle)));
    m_goodTitle->setGeometry(8, w + 8, qMax(0, w - 16), 16);
    m_goodRanking = new QNMarkupLabel(QNMarkup::composedRules(), this);
    m_goodRanking->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    m_goodRanking->setGeometry(8, w + 8 + 16 + 5, qMax(0, w - 16), 16);
    m_shareBtn = new QPushButton(QStringLiteral("去推荐"), this);
    m_shareBtn->setFont(semibold(12));
    // The button fills the tile's bottom edge, so its lower corners repeat the tile's radius of
    // 10.
    m_shareBtn->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: %2; border: none;"
                                             " border-bottom-left-radius: 10px; border-bottom-right-radius: 10px; }")
                                  .arg(css(kGoodsTitle), css(kShareButton)));
    m_shareBtn->setGeometry(0, frame.height() - 30, w, 30);
    connect(m_shareBtn, &QPushButton::clicked, this, &ECWorkBenchHotGoodsItem::shareAction);
}

void ECWorkBenchHotGoodsItem::setInfoModel(const ECGuiWorkBenchHotGoodInfoModel &infoModel)
{
    m_infoModel = infoModel;
    const QFontMetrics metrics(m_goodTitle->font());
    // The cut is made once, against the width set in the constructor; a tile that changed its
    // width would need filling again.
    m_goodTitle->setText(metrics.elidedText(infoModel.goodsName, Qt::ElideRight, m_goodTitle->width()));
    m_rankingText = modifyNumberBold(infoModel.tag);
    const QString face = ECGuideWorkBenchStyle::regular(12).family();
    ECGuideWBRichText::apply(m_goodRanking, elidedRanking(m_rankingText, m_goodRanking->width()), face, face);
    UIImageView_QNExtension::qn_setImageWithURLString(m_goodImageView, infoModel.imgUrl);
}

QNString::AttributedString ECWorkBenchHotGoodsItem::modifyNumberBold(const QString &string)
{
    // A figure is a run of digits with at most one point in it: "12.5" is one figure, while
    // "1,200" gives two, "1" and "200", and the comma stays regular.
    static const QRegularExpression figures(QStringLiteral("([0-9]\\d*\\.?\\d*)"));
    const QColor color = ECGuideWorkBenchStyle::hex(ECGuideWorkBenchStyle::kGoodsRanking);
    QNString::AttributedString result;
    result.string = string;
    QNString::Attribute whole;
    whole.location = 0;
    whole.length = string.size();
    whole.color = color;
    whole.font = QNString::Font{12, false};
    // The base run covers the whole string and the figure runs are laid over it, not cut out of
    // it. For "近7天销量128件" the runs are 0 to 9 regular, then one at 1 of length 1 and one at 5 of
    // length 3, both bold.
    result.attributes.append(whole);
    for (auto it = figures.globalMatch(string); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        QNString::Attribute figure;
        figure.location = match.capturedStart(1);
        figure.length = match.capturedLength(1);
        figure.color = color;
        figure.font = QNString::Font{13, true};
        result.attributes.append(figure);
    }
    return result;
}

QNString::AttributedString ECWorkBenchHotGoodsItem::elidedRanking(const QNString::AttributedString &text, double width)
{
    // A place without a font of its own is measured as regular 12, the size of the base run.
    const auto fontAt = [&text](qsizetype i) {
        const std::optional<QNString::Font> font = text.fontAt(i);
        const double size = font ? font->pointSize : 12;
        return font && font->bold ? ECGuideWorkBenchStyle::bold(size) : ECGuideWorkBenchStyle::regular(size);
    };
    // One character (a surrogate pair counts as one) at a time, each in its own run's face.
    QList<qsizetype> ends;
    QList<double> advances;
    double total = 0;
    for (qsizetype i = 0; i < text.string.size();) {
        // A high surrogate takes its partner along, so the cut cannot fall inside a pair. One that
        // ends the string counts alone, which keeps the index within bounds.
        const qsizetype length = text.string.at(i).isHighSurrogate() && i + 1 < text.string.size() ? 2 : 1;
        const double advance = QFontMetricsF(fontAt(i)).horizontalAdvance(text.string.mid(i, length));
        total += advance;
        ends.append(i + length);
        advances.append(advance);
        i += length;
    }
    if (total <= width)
        return text;
    const QString ellipsis = QStringLiteral("…");
    qsizetype keep = 0;
    double used = 0;
    for (qsizetype k = 0; k < ends.size(); ++k) {
        const qsizetype start = k == 0 ? 0 : ends.at(k - 1);
        // The ellipsis is measured in the face of the character before it, since it will be drawn
        // in that face, and a bold one may be wider. With characters and ellipsis all 12 wide and
        // a width of 50, the third character still fits (24 + 12 + 12 = 48) and the fourth does
        // not (60), so three are kept.
        const double tail = QFontMetricsF(fontAt(start)).horizontalAdvance(ellipsis);
        if (used + advances.at(k) + tail > width)
            break;
        used += advances.at(k);
        keep = ends.at(k);
    }
    QNString::AttributedString cut;
    // When not even the first character fits beside the ellipsis, keep is 0 and the ellipsis
    // stands alone.
    cut.string = text.string.left(keep) + ellipsis;
    for (const QNString::Attribute &attribute : text.attributes) {
        if (attribute.location >= keep)
            continue;
        QNString::Attribute kept = attribute;
        // A run that crosses the cut is shortened to end there: one at 5 of length 3 with keep 6
        // is left with length 1. Runs that start at or after the cut are dropped above.
        kept.length = qMin(attribute.location + attribute.length, keep) - attribute.location;
        cut.attributes.append(kept);
    }
    QNString::Attribute tail;
    tail.location = keep;
    tail.length = ellipsis.size();
    // The ellipsis gets a run of its own because the kept runs stop before it. With nothing kept,
    // the index is held at 0 and the style comes from the first character.
    const qsizetype last = qMax<qsizetype>(0, keep - 1);
    tail.color = text.colorAt(last);
    tail.font = text.fontAt(last);
    cut.attributes.append(tail);
    return cut;
}

void ECWorkBenchHotGoodsItem::shareAction()
{
    // Goods of this channel type end here with a message, and the share sheet is not opened.
    if (m_infoModel.saleChannelType == 2) {
        QNSVP::showSVPWithType(1, QStringLiteral("当前商品暂不支持线上售卖"), 2, true, nullptr);
        return;
    }
    CTMediator_VAVIrezorir::goToECShareHotGoods(
        QNCommonTool::getCurrentVC(),
        QVariantMap{{QStringLiteral("pagename"), QStringLiteral("workbench")},
                    {QStringLiteral("hotModel"), QVariant::fromValue(m_infoModel)}});
}

#include "moc_ECWorkBenchHotGoodsItem.cpp"
