/*
 * Implements three kinds of table cell for a shop guide's page: a card with the guide's own
 * figures, a card about bound customers, and the rows and head of a completion ranking. Each cell
 * builds its children once and is then refilled from models, with null handled in every fill. The
 * performance cell keeps its amounts and switches in members, so that either can change and the
 * texts be written again; all its geometry goes through layoutParts. Ranking cells get their kind
 * from the reuse identifier. The currency name and, for ranking rows, the sales target switch are
 * read while texts are written, so they must be set first.
 */
#include "ECStatisticsShoperGuideCells.h"

#include "ECBasicStyle.h"
#include "PZImageView.h"
#include "QNImageAsset.h"
#include "UIImageView_ECExtension.h"
#include "ECStatisticsGuideStyle.h"

#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace {
QLabel *sgcLabel(QWidget *parent, double size, const QColor &colour, Qt::Alignment align, bool bold = false)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText); // server texts, never markup
    label->setFont(ECBasicStyle::systemFont(size, bold));
    label->setAlignment(align | Qt::AlignVCenter);
    ECBasicStyle::setTextColor(label, colour);
    return label;
}

QColor sgcTitle() { return ECBasicStyle::hex(ECStatisticsGuideStyle::kShoperTitle); }
QColor sgcDetail() { return ECBasicStyle::hex(ECStatisticsGuideStyle::kShoperDetail); }
QColor sgcCard() { return ECBasicStyle::hex(ECStatisticsGuideStyle::kShoperCard); }
QColor sgcLine() { return ECBasicStyle::hex(ECStatisticsGuideStyle::kShoperLine); }

QWidget *sgcCardView(QWidget *parent)
{
    auto *card = new QWidget(parent);
    card->setAutoFillBackground(true);
    ECBasicStyle::setBackground(card, sgcCard());
    return card;
}

// These identifiers do two jobs: they pick the reuse queue in cellFromTableView and tell the
// constructor which kind of cell to build.
const QString kSgcHeaderRid = QStringLiteral("ECStatisticsShoperCompletionListCellHeader");
const QString kSgcRowRid = QStringLiteral("ECStatisticsShoperCompletionListCell");
} // namespace

// --- own performance

ECStatisticsShoperMyPerformanceCell::ECStatisticsShoperMyPerformanceCell(CellStyle style, const QString &reuseIdentifier,
                                                                         QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    m_card = sgcCardView(contentView());
    m_amount = sgcLabel(m_card, 24, sgcTitle(), Qt::AlignLeft, true);
    m_unit = sgcLabel(m_card, 12, sgcDetail(), Qt::AlignLeft);
    m_singleUnit = sgcLabel(m_card, 12, sgcDetail(), Qt::AlignLeft);
    m_singleUnit->setObjectName(QStringLiteral("singleUnit"));
    m_rankCaption = sgcLabel(m_card, 12, sgcDetail(), Qt::AlignLeft);
    m_rankCaption->setText(QStringLiteral("排名"));
    m_rank = sgcLabel(m_card, 18, sgcTitle(), Qt::AlignLeft, true);
    m_targetTitle = sgcLabel(m_card, 12, sgcDetail(), Qt::AlignLeft);
    m_targetUnit = sgcLabel(m_card, 12, sgcDetail(), Qt::AlignLeft);
    m_target = sgcLabel(m_card, 14, sgcTitle(), Qt::AlignLeft, true);
    m_rewardGround = new QWidget(m_card);
    m_rewardCaption = sgcLabel(m_rewardGround, 12, sgcDetail(), Qt::AlignLeft);
    m_rewardCaption->setText(QStringLiteral("提成奖励"));
    m_reward = sgcLabel(m_rewardGround, 14, sgcTitle(), Qt::AlignLeft, true);
    m_eye = new QPushButton(m_rewardGround);
    m_eye->setObjectName(QStringLiteral("rewardEyeButton"));
    m_eye->setFlat(true);
    // The eye's open state lives in the "qnSelected" property instead of the button's checked
    // state; cellRewardEyeAction flips it.
    m_eye->setCheckable(false);
    m_eye->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("ECStatistics_EyeClose")))));
    connect(m_eye, &QPushButton::clicked, this, [this] { cellRewardEyeAction(); });
    // Comes after all children are made, because it ends in layoutParts, which uses every one of
    // them.
    setShopType(0);
    showReward();
}

void ECStatisticsShoperMyPerformanceCell::setShopType(quint64 type)
{
    // Type 3 gets the lower card. layoutParts gives the reward area what is left below 64: 29 for
    // a card of 93, 51 for one of 115.
    m_contentHeight = type == 3 ? 93 : 115;
    // currencyName is copied into the labels here, so a later change of it shows only after
    // another call.
    m_unit->setText(QStringLiteral("业绩(%1)").arg(currencyName));
    m_singleUnit->setText(currencyName);
    layoutParts();
}

void ECStatisticsShoperMyPerformanceCell::fill(const ECStatisticsShoppGuideModelPtr &figures)
{
    const QString amount = figures ? figures->salesPerformanceAmount : QString();
    const QString rank = figures ? figures->achievementRanking : QString();
    m_amount->setText(amount);
    // The amount label is as wide as its text, so new text needs a new layout, which also moves
    // the currency name behind it.
    layoutParts();
    m_rank->setText(rank.isEmpty() ? QStringLiteral("-") : rank);
    m_sellingProgramAmount = figures ? figures->sellingProgramAmount : QString();
    m_deductAmount = figures ? figures->deductAmount : QString();
    // Called with the unchanged switch to write the target amount again from the value just
    // stored; it must therefore follow that assignment.
    setHasSalesTarget(m_hasSalesTarget);
    // The eye keeps its state over a refill: a masked reward stays masked with the new amount
    // behind it.
    showReward();
}

void ECStatisticsShoperMyPerformanceCell::setHasUnit(bool hasUnit)
{
    // Caption, amount and eye are all children of this widget and disappear with it.
    m_rewardGround->setVisible(hasUnit);
}

void ECStatisticsShoperMyPerformanceCell::setHasSalesTarget(bool hasSalesTarget)
{
    // Kept for fill, so this may be called before or after the figures arrive: both paths write
    // the target from m_sellingProgramAmount.
    m_hasSalesTarget = hasSalesTarget;
    m_targetLeft = hasSalesTarget ? 15 : 0;
    // Without a target the three labels are emptied rather than hidden.
    m_targetTitle->setText(hasSalesTarget ? QStringLiteral("业绩目标") : QString(QLatin1String("")));
    m_targetUnit->setText(hasSalesTarget ? currencyName : QString(QLatin1String("")));
    m_target->setText(hasSalesTarget ? m_sellingProgramAmount : QString(QLatin1String("")));
    layoutParts();
}

void ECStatisticsShoperMyPerformanceCell::cellRewardEyeAction()
{
    m_eye->setProperty("qnSelected", !m_eye->property("qnSelected").toBool());
    showReward();
}

void ECStatisticsShoperMyPerformanceCell::showReward()
{
    // A property that was never set reads as false, so a new cell starts with the eye closed and
    // the reward masked.
    const bool open = m_eye->property("qnSelected").toBool();
    m_reward->setText(open ? m_deductAmount : QStringLiteral("***"));
    m_eye->setIcon(QIcon(QPixmap::fromImage(
        QNImageAsset::imageNamed(open ? QStringLiteral("ECStatistics_EyeOpen") : QStringLiteral("ECStatistics_EyeClose")))));
}

void ECStatisticsShoperMyPerformanceCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutParts();
}

void ECStatisticsShoperMyPerformanceCell::layoutParts()
{
    const int w = contentView()->width() - 30;
    // Clamped because a cell without a real width yet would make w negative.
    m_card->setGeometry(15, 5, qMax(0, w), m_contentHeight);
    const int half = w / 2;
    // The figure as wide as its text, the bare currency name right after it.
    const int unitWidth = m_singleUnit->fontMetrics().horizontalAdvance(m_singleUnit->text()) + 4;
    // The amount may take the left half less its margin and the currency name. With half 165 and a
    // unit 30 wide the limit is 120: a text of 80 gets 84 and the currency starts at 99, while a
    // text of 200 is held to 120. The outer qMax keeps a narrow cell from giving a negative width.
    const int amountWidth = qMax(0, qMin(m_amount->fontMetrics().horizontalAdvance(m_amount->text()) + 4, half - 15 - unitWidth));
    m_amount->setGeometry(15, 12, amountWidth, 30);
    m_singleUnit->setGeometry(15 + amountWidth, 20, unitWidth, 18);
    m_unit->setGeometry(15, 44, half - 15, 18);
    m_rankCaption->setGeometry(half, 12, 60, 18);
    m_rank->setGeometry(half, 32, half - 15, 24);
    m_targetTitle->setGeometry(m_targetLeft, 70, 60, 18);
    m_targetUnit->setGeometry(m_targetLeft + 60, 70, 30, 18);
    m_target->setGeometry(m_targetLeft, 88, half - 15, 20);
    // The children of the reward area are placed relative to it, so the caption at 6 lies 70 below
    // the card's top, level with the target title.
    m_rewardGround->setGeometry(half, 64, half, qMax(0, m_contentHeight - 64));
    m_rewardCaption->setGeometry(0, 6, 60, 18);
    m_eye->setGeometry(62, 4, 22, 22);
    m_reward->setGeometry(0, 24, half - 15, 20);
}

// --- customers

ECStatisticsShoperMyMyClientCell::ECStatisticsShoperMyMyClientCell(CellStyle style, const QString &reuseIdentifier,
                                                                   QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    m_card = sgcCardView(contentView());
    m_totalCaption = sgcLabel(m_card, 12, sgcDetail(), Qt::AlignLeft);
    m_totalCaption->setText(QStringLiteral("绑定客户数"));
    m_total = sgcLabel(m_card, 20, sgcTitle(), Qt::AlignLeft, true);
    m_image = new PZImageView(m_card);
    m_image->setImage(QNImageAsset::imageNamed(QStringLiteral("qn_public_header_placehoderT")));
    m_name = sgcLabel(m_card, 14, sgcTitle(), Qt::AlignLeft);
    m_des = sgcLabel(m_card, 12, sgcDetail(), Qt::AlignLeft);
}

void ECStatisticsShoperMyMyClientCell::fill(const ECStatisticsShopperModelPtr &model)
{
    // Two things can be absent, the model and the customer inside it; either leaves the name
    // empty, but a total is still shown when only the customer is absent.
    const ECStatisticsShopperCustomDetailModelPtr customer = model ? model->customerData : nullptr;
    m_name->setText(customer ? customer->customerName : QString());
    m_total->setText(model ? model->total : QString());
    // Done on every fill, with an empty string when there is no customer.
    UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(
        m_image, customer ? customer->imgUrl : QString(), QNImageAsset::imageNamed(QStringLiteral("qn_public_header_placehoderT")));
    // The total is text: an empty or non-numeric one converts to 0 and counts as no customers. The
    // null test has to come first, since the second half reads the model.
    const bool none = !model || model->total.toLongLong() == 0;
    m_des->setText(none ? QStringLiteral("你还没有绑定的客户") : QStringLiteral("为我贡献业绩最突出"));
}

void ECStatisticsShoperMyMyClientCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    const int w = contentView()->width() - 30;
    m_card->setGeometry(15, 5, qMax(0, w), 80);
    m_totalCaption->setGeometry(15, 12, 100, 18);
    m_total->setGeometry(15, 36, 100, 28);
    // The right half starts with the 44 wide picture; name and description follow 8 after it.
    m_image->setGeometry(w / 2, 16, 44, 44);
    m_name->setGeometry(w / 2 + 52, 16, w / 2 - 60, 22);
    m_des->setGeometry(w / 2 + 52, 40, w / 2 - 60, 18);
}

// --- completion ranking

ECStatisticsShoperCompletionListCell::ECStatisticsShoperCompletionListCell(CellStyle style, const QString &reuseIdentifier,
                                                                           QWidget *parent)
    : ECGuideRoundCornersCell(style, reuseIdentifier, parent), m_header(reuseIdentifier == kSgcHeaderRid)
{
    setShowsSeparator(false);
    QWidget *content = contentView();
    // A cell is a head or a row for its whole life. The head returns early and never makes the
    // badge, name, detail or line, so methods that touch those must check the kind first.
    if (m_header) {
        m_headerRank = sgcLabel(content, 12, sgcDetail(), Qt::AlignLeft);
        m_headerRank->setText(QStringLiteral("排名"));
        m_headerName = sgcLabel(content, 12, sgcDetail(), Qt::AlignLeft);
        m_headerName->setText(QStringLiteral("导购"));
        m_headerDetail = sgcLabel(content, 12, sgcDetail(), Qt::AlignRight);
        return;
    }
    m_badge = new QPushButton(content);
    m_badge->setFlat(true);
    m_badge->setFont(ECBasicStyle::systemFont(14, true));
    // The badge is a button only for its icon and text; mouse events pass through it to the
    // widgets below.
    m_badge->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_name = sgcLabel(content, 14, sgcTitle(), Qt::AlignLeft);
    m_detail = sgcLabel(content, 14, sgcTitle(), Qt::AlignRight, true);
    m_sepLine = new QWidget(content);
    m_sepLine->setAutoFillBackground(true);
    ECBasicStyle::setBackground(m_sepLine, sgcLine());
}

QString ECStatisticsShoperCompletionListCell::getRid(quint64 cellType)
{
    // Only 0 means the head; every other value is a row.
    return cellType == 0 ? kSgcHeaderRid : kSgcRowRid;
}

ECStatisticsShoperCompletionListCell *ECStatisticsShoperCompletionListCell::cellFromTableView(QNTableView *tableView,
                                                                                            quint64 cellType)
{
    const QString rid = getRid(cellType);
    if (tableView) {
        // Since the identifier decides the kind, a reused cell is already built for the requested
        // one. The qobject_cast gives null when nothing is waiting, and the code goes on to create
        // a cell.
        if (auto *reused = qobject_cast<ECStatisticsShoperCompletionListCell *>(tableView->dequeueReusableCellWithIdentifier(rid)))
            return reused;
    }
    // Created without a parent, so the caller has to take it over.
    return new ECStatisticsShoperCompletionListCell(CellStyle::Default, rid);
}

void ECStatisticsShoperCompletionListCell::setHasSalesTarget(bool hasSalesTarget)
{
    // The head's caption changes at once, but a row only uses the switch in its next fill, so for
    // rows this belongs before fill.
    m_hasSalesTarget = hasSalesTarget;
    if (m_headerDetail)
        m_headerDetail->setText(hasSalesTarget ? QStringLiteral("完成率") : QStringLiteral("业绩(%1)").arg(currencyName));
}

QString ECStatisticsShoperCompletionListCell::medalOf(qint64 rank)
{
    // Has pictures for exactly the ranks that badgeTitle leaves without text.
    switch (rank) {
    case 1: return QN_PICTURE("ECStatistics_GoldMedal");
    case 2: return QN_PICTURE("ECStatistics_SilverMedal");
    case 3: return QN_PICTURE("ECStatistics_CopperMedal");
    default: return {};
    }
}

QString ECStatisticsShoperCompletionListCell::badgeTitle(qint64 rank)
{
    if (rank >= 1 && rank <= 3)
        return QString(QLatin1String(""));
    // Pads to two digits: 4 becomes "04", while 12 stays "12". Ranks below 1 are not padded
    // either.
    if (rank >= 4 && rank <= 9)
        return QStringLiteral("0%1").arg(rank);
    return QString::number(rank);
}

QString ECStatisticsShoperCompletionListCell::rateText(double rate)
{
    // Exactly -100 is the mark for no rate and is tested before rounding: -99.6 is not caught and
    // reads "-100%".
    if (rate == -100)
        return QStringLiteral("/");
    // Only "%1" is replaced, the last percent sign is literal. Halves round away from zero, so
    // 87.5 gives "88%".
    return QStringLiteral("%1%").arg(std::lround(rate));
}

void ECStatisticsShoperCompletionListCell::fill(const ECStatisticsShoppGuideResultsListModelPtr &row)
{
    // Stored even for a head or a null row; only the visible parts are left alone then.
    m_row = row;
    if (m_header || !row)
        return;
    // Rank 2 gives an empty title and the silver medal, rank 5 gives "05" and an empty icon.
    // Setting both each time clears what a reused row showed before.
    const QString title = badgeTitle(row->achievementRanking);
    m_badge->setText(title);
    // The picture only where there is no title.
    m_badge->setIcon(title.isEmpty() ? QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(medalOf(row->achievementRanking))))
                                     : QIcon());
    m_name->setText(row->name);
    m_detail->setText(m_hasSalesTarget ? rateText(row->sellingCompleteRate) : row->salesPerformanceAmount);
}

void ECStatisticsShoperCompletionListCell::cardEndsChanged()
{
    // The head has no line, and this can be called for it as well.
    if (m_sepLine)
        m_sepLine->setVisible(!isLast());
}

void ECStatisticsShoperCompletionListCell::resizeEvent(QResizeEvent *event)
{
    ECGuideRoundCornersCell::resizeEvent(event);
    const int w = contentView()->width();
    const int h = contentView()->height();
    // The head has fixed offsets from the content view and must return here, as the row's widgets
    // below do not exist in it.
    if (m_header) {
        m_headerRank->setGeometry(25, 0, 40, h);
        m_headerName->setGeometry(75, 0, 120, h);
        m_headerDetail->setGeometry(w / 2, 0, w / 2 - 25, h);
        return;
    }
    const QRect card = cardRect();
    m_badge->setGeometry(card.left() + 10, (h - 28) / 2, 36, 28);
    m_name->setGeometry(card.left() + 60, 0, card.width() / 2 - 60, h);
    // Ends 15 short of the card's right edge, in line with the end of the separator.
    m_detail->setGeometry(card.left() + card.width() / 2, 0, card.width() / 2 - 15, h);
    m_sepLine->setGeometry(card.left() + 15, h - 1, card.width() - 30, 1);
}

#include "moc_ECStatisticsShoperGuideCells.cpp"
