/*
 * Draws one guide record as a row of four child views: a mark, a name, a job number and a phone.
 * The constructor builds the views once, and dataFill then loads a record into them, so a reused
 * cell overwrites what it showed before. The name passes through a markup helper that colours the
 * searched text, while the other two texts stay plain. Filling and resizing both end in
 * placeViews, which computes every position from the content view's current size.
 */
#include "ECSettlementSelectGuideCell.h"

#include "ECSettlementGuideInfoModel.h"
#include "ECSettlementPersonnelStyle.h"
#include "QNImageAsset.h"
#include "QNMarkupLabel.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {
constexpr int kGuideCellSide = 15;
constexpr int kGuideCellMark = 22;
constexpr int kGuideCellTextLeft = 50;
constexpr int kGuideCellLineTop = 14;
constexpr int kGuideCellLineHeight = 21;
constexpr int kGuideCellNumberWidth = 110;

// The name as markup: every run escaped, the first occurrence of the key coloured.
QString guideCellNameMarkup(const QString &name, const QString &key)
{
    namespace S = ECSettlementPersonnelStyle;
    // An empty key would match at position 0, so it is turned into "not found" here; the search is
    // case-sensitive.
    const qsizetype at = key.isEmpty() ? -1 : name.indexOf(key);
    if (at < 0)
        return name.toHtmlEscaped();
    // The name is cut first and each piece escaped afterwards, because the position counts raw
    // characters and a key such as "amp" must not match inside an escaped "&". For the name
    // "A&Bob" and the key "Bob" the position is 2, giving "A&amp;", then the coloured "Bob", then
    // nothing.
    return name.left(at).toHtmlEscaped()
        + QStringLiteral("<span style=\"color:%1;font-size:15px\">").arg(S::theme(S::kMainOneId).name())
        + name.mid(at, key.size()).toHtmlEscaped() + QStringLiteral("</span>")
        + name.mid(at + key.size()).toHtmlEscaped();
}
} // namespace

ECSettlementSelectGuideCell::ECSettlementSelectGuideCell(CellStyle style, const QString &reuseIdentifier,
                                                         QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    namespace S = ECSettlementPersonnelStyle;
    auto *button = new QPushButton(contentView());
    button->setObjectName(QStringLiteral("guideSelectButton"));
    button->setCheckable(true);
    button->setFlat(true);
    // The two pixmaps belong to the button's unchecked and checked states, so setChecked alone
    // swaps the mark.
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("EC_ob_guide_normal"))), QIcon::Normal, QIcon::Off);
    icon.addPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("EC_ob_guide_selected"))), QIcon::Normal, QIcon::On);
    button->setIcon(icon);
    button->setIconSize(QSize(20, 20));
    button->setStyleSheet(QStringLiteral("QPushButton{border:none;background:transparent;}"));
    // The row takes the touch.
    button->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_selectButton = button;

    m_guideNameLabel = new QNMarkupLabel(contentView());
    m_guideNameLabel->setObjectName(QStringLiteral("guideNameLabel"));
    m_guideNameLabel->setFont(S::systemFont(15));
    S::setTextColor(m_guideNameLabel, S::hex(S::kNameText));

    m_guideNumberLabel = new QLabel(contentView());
    m_guideNumberLabel->setTextFormat(Qt::PlainText); // server texts, never markup
    m_guideNumberLabel->setObjectName(QStringLiteral("guideNumberLabel"));
    m_guideNumberLabel->setFont(S::systemFont(13));
    m_guideNumberLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    S::setTextColor(m_guideNumberLabel, S::hex(S::kDetailText));

    m_guidePhone = new QLabel(contentView());
    m_guidePhone->setTextFormat(Qt::PlainText);
    m_guidePhone->setObjectName(QStringLiteral("guidePhone"));
    m_guidePhone->setFont(S::systemFont(13));
    S::setTextColor(m_guidePhone, S::hex(S::kDetailText));
}

// The search key is read only here, so changing it later shows no effect until the next fill. A
// null record leaves the earlier texts and mark in place.
void ECSettlementSelectGuideCell::dataFill(const QNBaseModelPtr &model)
{
    // The cast is unchecked: a table using this cell must supply guide records and nothing else.
    const auto *guide = static_cast<const ECSettlementGuideInfoModel *>(model.get());
    if (!guide)
        return;
    m_selectButton->setChecked(guide->isSelected);
    m_guideNumberLabel->setText(guide->jobNumber.isEmpty() ? QStringLiteral("- -") : guide->jobNumber);
    m_guidePhone->setText(guide->guiderPhone);
    m_guideNameLabel->setText(guideCellNameMarkup(guide->guideName(), searchKey));
    placeViews();
}

void ECSettlementSelectGuideCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    placeViews();
}

void ECSettlementSelectGuideCell::placeViews()
{
    const int w = contentView()->width();
    const int h = contentView()->height();
    m_selectButton->setGeometry(kGuideCellSide, (h - kGuideCellMark) / 2, kGuideCellMark, kGuideCellMark);
    // In a content view 375 wide the name gets 375 - 50 - 15 - 110 = 200, ending at 250 where the
    // number column starts.
    const int textWidth = qMax(0, w - kGuideCellTextLeft - kGuideCellSide - kGuideCellNumberWidth);
    m_guideNameLabel->setGeometry(kGuideCellTextLeft, kGuideCellLineTop, textWidth, kGuideCellLineHeight);
    m_guideNumberLabel->setGeometry(w - kGuideCellSide - kGuideCellNumberWidth, kGuideCellLineTop,
                                    kGuideCellNumberWidth, kGuideCellLineHeight);
    // Measured from the bottom: at a height of 70 the phone starts at 70 - 14 - 21 = 35, exactly
    // where the name line ends, so a lower row would make the two overlap.
    m_guidePhone->setGeometry(kGuideCellTextLeft, h - kGuideCellLineTop - kGuideCellLineHeight,
                              qMax(0, w - kGuideCellTextLeft - kGuideCellSide), kGuideCellLineHeight);
}

#include "moc_ECSettlementSelectGuideCell.cpp"
