/*
 * Shows one activity as a card and keeps its time line running. dataFill() stops the old
 * countdown, fills the picture, texts and badge, then lets showCountDown() choose the state
 * colours and either a fixed period or a live countdown. Every change of the time text goes
 * through setTimeText(), which lays the card out again because the neighbouring label gets the
 * width that is left. The record is held by shared pointer, and the end of a countdown can change
 * its status.
 */
#include "ECActivityCell.h"

#include "ECRankingViewStyle.h"
#include "ECScreenAdapt.h"
#include "NSDecimalNumber_QNExtension.h"
#include "PZImageView.h"
#include "QNClock.h"
#include "QNImageAsset.h"
#include "QNMarkup.h"
#include "QNMarkupLabel.h"
#include "QNScreen.h"
#include "QNString.h"
#include "QNTimeCountDown.h"
#include "UIImageView_ECExtension.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPointer>

namespace {
QLabel *ecCardLabel(QWidget *parent, const QFont &font, const QColor &color, Qt::Alignment alignment)
{
    auto *label = new QLabel(parent);
    // Plain text keeps QLabel from reading a title that contains tags as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setAlignment(alignment | Qt::AlignVCenter);
    ECRankingViewStyle::setTextColor(label, color);
    return label;
}

// Pads to two digits: 5 becomes "05", while 123 stays "123".
QString ecCardTwo(qint64 value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }
} // namespace

ECActivityCell::ECActivityCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    using namespace ECRankingViewStyle;
    QWidget *content = contentView();
    plate(content, theme(kPageBackground));
    m_contentBG = new QWidget(content);
    plate(m_contentBG, Qt::white, 5);
    m_contentImg = new PZImageView(m_contentBG);
    m_contentImg->setContentMode(PZImageView::ContentMode::ScaleAspectFill);
    m_activityTypeBg = new PZImageView(m_contentBG);
    m_activityType = ecCardLabel(m_contentBG, systemFont(12), Qt::white, Qt::AlignLeft);
    m_activityType->setAttribute(Qt::WA_TranslucentBackground);
    m_titleLabel = ecCardLabel(m_contentBG, semiboldFont(14), theme(kTitleTheme), Qt::AlignLeft);
    m_stateLabel = ecCardLabel(m_contentBG, systemFont(12), Qt::white, Qt::AlignHCenter);
    m_timeLabel = ecCardLabel(m_contentBG, systemFont(13), theme(kTextTheme), Qt::AlignRight);
    m_contentLabel = new QNMarkupLabel(QNMarkup::composedRules(), m_contentBG);
    m_contentLabel->setFont(systemFont(13));
    m_contentLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setTextColor(m_contentLabel, theme(kTextTheme));
    paintState(Qt::white, theme(kAccentTheme));
    layoutCard();
}

ECActivityCell::~ECActivityCell() = default;

double ECActivityCell::rowHeight()
{
    // The sum is the picture, 10 above it, 72 for the texts below it and 10 of page background
    // under the card. layoutCard() subtracts the same numbers, so the two must change together.
    return ECRatioValue(196) + 10 + 72 + 10;
}

// Created on first use, so a card that has never counted down has no timer object; the card is its
// parent.
QNTimeCountDown *ECActivityCell::timeCountDown()
{
    if (!m_timeCountDown)
        m_timeCountDown = new QNTimeCountDown(this);
    return m_timeCountDown;
}

void ECActivityCell::paintState(const QColor &text, const QColor &background)
{
    ECRankingViewStyle::setTextColor(m_stateLabel, text);
    ECRankingViewStyle::plate(m_stateLabel, background, 10);
}

void ECActivityCell::dataFill(const QNBaseModelPtr &model)
{
    using namespace ECRankingViewStyle;
    // A reused card forgets its last record's countdown before it shows the new one.
    if (m_timeCountDown)
        m_timeCountDown->stop();
    // The cast checks nothing at run time: the caller must pass an ECactivityInfoModel or null. A
    // null record is shown through a default-constructed one.
    m_model = std::static_pointer_cast<ECactivityInfoModel>(model);
    const ECactivityInfoModel shown = m_model ? *m_model : ECactivityInfoModel();

    UIImageView_ECExtension::ec_setThumbnailWithURLString(m_contentImg, shown.imgUrl, QSizeF(300, 300), 70);

    const QString amount = NSDecimalNumber_QNExtension::formatSmartDecimalNumber(QNDecimalNumber::fromString(shown.maxRewardAmount));
    m_contentLabel->setText(markupText(QStringLiteral("最高可获%1元").arg(amount), theme(kTextTheme), systemFont(13), amount,
                                       theme(kAccentTheme), systemFont(13)));
    m_titleLabel->setText(shown.title);
    m_stateLabel->setText(shown.statusDesc);

    QStringList names;
    for (const ECactivityRankTypeModel &rank : shown.rankTypeList)
        names << rank.rankTypeDesc;
    const QString badge = names.join(QLatin1Char('/'));
    m_activityType->setText(badge);
    // None or one type name uses the first background, two or more the second.
    m_activityTypeBgName = shown.rankTypeList.size() < 2 ? QN_PICTURE("ECActivity_Status_BGIcon1")
                                                         : QN_PICTURE("ECActivity_Status_BGIcon2");
    m_activityTypeBg->setImage(QNImageAsset::imageNamed(m_activityTypeBgName));
    // The 20 extra pixels are padding: a text 40 wide gives a badge of 60, in which the label
    // starts at 7 and has 53. The width must be set before the calls below, since both lay the
    // card out.
    m_badgeWidth = QFontMetrics(semiboldFont(12)).horizontalAdvance(badge) + 20;

    showCountDown();
    layoutCard();
}

// Preheat counts down to the start and running to the end; an ended activity shows its period and
// starts no countdown. The branches that return early rely on dataFill() having stopped the
// previous one.
void ECActivityCell::showCountDown()
{
    using namespace ECRankingViewStyle;
    if (!m_model) {
        paintState(Qt::white, theme(kAccentTheme));
        setTimeText(QString());
        return;
    }
    QString prefix;
    qint64 deadline = 0;
    switch (m_model->status) {
    case ECActivityStatus::kPreheat:
        paintState(Qt::white, hex(kPreheatBadge));
        prefix = QStringLiteral("距开始");
        deadline = m_model->startDate;
        break;
    case ECActivityStatus::kRunning:
        paintState(Qt::white, theme(kAccentTheme));
        prefix = QStringLiteral("距结束");
        deadline = m_model->endDate;
        break;
    case ECActivityStatus::kEnded:
        paintState(hex(kEndedBadgeText), hex(kEndedBadge));
        setTimeText(QStringLiteral("%1 ~ %2").arg(
            QNString::dateWithTimeIntervalString(QString::number(m_model->startDate), QStringLiteral("MM.dd HH:mm")),
            QNString::dateWithTimeIntervalString(QString::number(m_model->endDate), QStringLiteral("MM.dd HH:mm"))));
        return;
    default:
        paintState(Qt::white, theme(kAccentTheme));
        setTimeText(QString());
        return;
    }
    // Until the first report the time is empty (a reused card shows nothing of its last record).
    setTimeText(QString());
    // The clock's milliseconds are cut to whole seconds before formatting, so 1999 ms counts as 1
    // second.
    const QString nowText = QNString::dateWithTimeInterval(QNClock::nowMs() / 1000, QString());
    const QString deadlineText = QNString::dateWithTimeIntervalString(QString::number(deadline), QString());
    QPointer<ECActivityCell> self(this);
    timeCountDown()->startTime(nowText, deadlineText,
                               [self, prefix](qint64 day, qint64 hour, qint64 minute, qint64 second, bool over) {
                                   // The countdown calls back later, so the card is reached
                                   // through a guarded pointer and not through a bare this.
                                   if (!self)
                                       return;
                                   if (over) {
                                       // The record is moved on first; the colours stay as they
                                       // are, and the time rests at zero behind the same prefix.
                                       self->reloadSelfContent();
                                       self->setTimeText(prefix + QStringLiteral(" 00:00:00"));
                                       return;
                                   }
                                   const QString clock = ecCardTwo(hour) + QLatin1Char(':') + ecCardTwo(minute)
                                       + QLatin1Char(':') + ecCardTwo(second);
                                   // With 1 day, 2 hours, 3 minutes and 4 seconds left this reads
                                   // "距结束 1天02:03:04"; on the last day the day part is dropped.
                                   self->setTimeText(day > 0 ? QStringLiteral("%1 %2天%3").arg(prefix).arg(day).arg(clock)
                                                             : QStringLiteral("%1 %2").arg(prefix, clock));
                               });
}

// The change is made in the shared record, so its other holders see it, and the next fill with it
// takes the ended branch. A preheat record whose countdown runs out keeps its status.
void ECActivityCell::reloadSelfContent()
{
    // Only the record moves on; the card keeps its look until it is filled again.
    if (m_model && m_model->status == ECActivityStatus::kRunning)
        m_model->status = ECActivityStatus::kEnded;
}

void ECActivityCell::setTimeText(const QString &text)
{
    m_timeLabel->setText(text);
    layoutCard();
}

void ECActivityCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutCard();
}

// Sizes come from the screen's width and not the cell's: a screen of 375 gives a card 355 wide,
// centred in the row, with a picture 335 wide. Safe to repeat at any time, as it reads just the
// current texts and badge width.
void ECActivityCell::layoutCard()
{
    const double screenWidth = QNScreen::mainScreenWidth();
    const double cardHeight = rowHeight() - 10;
    m_contentBG->setGeometry(QRectF((width() - (screenWidth - 20)) / 2, 0, screenWidth - 20, cardHeight).toRect());
    const QRectF picture(10, 10, screenWidth - 40, cardHeight - 10 - 72);
    m_contentImg->setGeometry(picture.toRect());
    m_activityTypeBg->setGeometry(QRectF(picture.left(), picture.top() + 10, m_badgeWidth, 18).toRect());
    m_activityType->setGeometry(QRectF(picture.left() + 7, picture.top() + 10 + 1.5, qMax(0, m_badgeWidth - 7), 15).toRect());
    // The badge overlaps the picture, so it is raised above it, background first so that its text
    // ends on top.
    m_activityTypeBg->raise();
    m_activityType->raise();
    // The 60 taken off hold the 50-wide state label and a gap of 10: on a 375 screen the title
    // ends at 285 and the state starts at 295.
    const QRectF title(picture.left(), picture.bottom() + 15, picture.width() - 60, 15);
    m_titleLabel->setGeometry(title.toRect());
    const QRectF state(picture.right() - 50, title.center().y() - 10, 50, 20);
    m_stateLabel->setGeometry(state.toRect());
    // The time is measured and set against the right edge, and the reward text gets the rest. On a
    // 375 screen a time 150 wide starts at 195, which leaves 175 after the gap of 10; a very long
    // time leaves 0, not a negative width.
    const double timeWidth = QFontMetrics(m_timeLabel->font()).horizontalAdvance(m_timeLabel->text());
    const QRectF time(state.right() - timeWidth, title.bottom() + 12, timeWidth, 15);
    m_timeLabel->setGeometry(time.toRect());
    m_contentLabel->setGeometry(QRectF(title.left(), time.top(), qMax(0.0, time.left() - 10 - title.left()), 15).toRect());
}

#include "moc_ECActivityCell.cpp"
