/*
 * Shows one task on a picture card, with a title, a progress line, an optional tag in the top
 * right corner and a button that carries the time left. The constructor places everything for a
 * fixed frame. Filling the tile stores the task, starts the countdown and sets the texts; from
 * then on the countdown's callback rewrites the button's title. A tap on the button hands the
 * stored task to the owner's block.
 */
#include "ECWorkBenchMineTaskItem.h"

#include "PZImageView.h"

#include "ECGuideWorkBenchStyle.h"
#include "QNClock.h"
#include "QNElidedText.h"
#include "QNImageAsset.h"
#include "QNString.h"
#include "QNTimeCountDown.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>

namespace {
constexpr int kMineTaskScopeWidth = 55;
constexpr int kMineTaskScopeHeight = 25;

// The labels and icons here take a pixmap, while the card's image view is given the image itself.
QPixmap mineTaskPicture(const QString &name)
{
    return QPixmap::fromImage(QNImageAsset::imageNamed(name));
}
} // namespace

ECWorkBenchMineTaskItem::ECWorkBenchMineTaskItem(const QRect &frame, QWidget *parent) : QWidget(parent)
{
    setGeometry(frame);
    using namespace ECGuideWorkBenchStyle;
    // The card's picture fills the tile at its own ratio, cut to the card's rounded corners.
    m_taskBGImgView = new PZImageView(QNImageAsset::imageNamed(QN_PICTURE("ECGuide_WB_Task_BGIMG")), this);
    m_taskBGImgView->setContentMode(PZImageView::ContentMode::ScaleAspectFill);
    m_taskBGImgView->setCornerRadius(kCardRadius);
    // It takes touches: the button and the tile's tap lie on it.
    m_taskBGImgView->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    m_taskBGImgView->setGeometry(rect());

    // The tag sits flush in the top right corner; its icon and its label share this one rectangle.
    const QRect scope(width() - kMineTaskScopeWidth, 0, kMineTaskScopeWidth, kMineTaskScopeHeight);
    m_taskScopeIcon = new QLabel(m_taskBGImgView);
    m_taskScopeIcon->setScaledContents(true);
    m_taskScopeIcon->setPixmap(mineTaskPicture(QN_PICTURE("ECGuide_WB_TaskTag_Icon")));
    m_taskScopeIcon->setGeometry(scope);
    m_taskScopeIcon->hide();
    // Made after the icon, the label is stacked above it, so its white ground covers the tag
    // picture.
    m_taskScopeLabel = new QLabel(m_taskBGImgView);
    m_taskScopeLabel->setAlignment(Qt::AlignCenter);
    m_taskScopeLabel->setFont(semibold(11));
    m_taskScopeLabel->setTextFormat(Qt::PlainText);
    // The tag's own white ground under the whole text: the tag picture alone is narrower than
    // four characters and leaves their ends on the blue card.
    m_taskScopeLabel->setStyleSheet(QStringLiteral("color: %1; background: white; border-top-right-radius: %2px;"
                                                   " border-bottom-left-radius: %2px;")
                                        .arg(css(kScopeText))
                                        .arg(int(kCardRadius)));
    m_taskScopeLabel->setGeometry(scope);
    m_taskScopeLabel->hide();

    // The text starts at 15 and ends 5 short of the tag, whether or not the tag shows: in a 300
    // wide tile the tag starts at 245 and the text runs from 15 to 240. A very narrow tile gives
    // 0, not a negative width.
    const int textWidth = qMax(0, scope.left() - 5 - 15);
    m_taskTitle = new QLabel(m_taskBGImgView);
    m_taskTitle->setFont(semibold(15));
    m_taskTitle->setTextFormat(Qt::PlainText);
    m_taskTitle->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    m_taskTitle->setGeometry(15, 10, textWidth, 22);
    m_taskProgress = new QLabel(m_taskBGImgView);
    m_taskProgress->setFont(regular(12));
    m_taskProgress->setTextFormat(Qt::PlainText);
    m_taskProgress->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    m_taskProgress->setGeometry(15, 10 + 22 + 5, textWidth, 22);

    // This title is only a placeholder until the countdown first reports.
    m_taskCountdownBtn = new QPushButton(QStringLiteral("00:00:00 去完成"), m_taskBGImgView);
    m_taskCountdownBtn->setFont(bold(13));
    m_taskCountdownBtn->setIcon(QIcon(mineTaskPicture(QN_PICTURE("ECGuide_WB_RightArrow_Icon"))));
    m_taskCountdownBtn->setIconSize(QSize(10, 10));
    // The arrow stands after the title.
    m_taskCountdownBtn->setLayoutDirection(Qt::RightToLeft);
    m_taskCountdownBtn->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 15px; }")
            .arg(css(kSlider)));
    // The top adds up the two text lines and their gaps, which gives 71. The height of 30 is twice
    // the style's radius of 15, so the ends are half circles.
    m_taskCountdownBtn->setGeometry(10, 10 + 22 + 5 + 22 + 12, 145, 30);
    connect(m_taskCountdownBtn, &QPushButton::clicked, this, &ECWorkBenchMineTaskItem::todoTheTask);
}

ECWorkBenchMineTaskItem::~ECWorkBenchMineTaskItem() = default;

QNTimeCountDown *ECWorkBenchMineTaskItem::timeCountDown()
{
    // The countdown is made on first use and kept, so filling the tile again restarts the same
    // object and does not add a second one.
    if (!m_timeCountDown)
        m_timeCountDown = new QNTimeCountDown(this);
    return m_timeCountDown;
}

QString ECWorkBenchMineTaskItem::countdownTitle(qint64 day, qint64 hour, qint64 minute, qint64 second)
{
    // With a full day or more left only the days are shown: 2 days and 3 hours reads "剩2天结束 去完成".
    if (day > 0)
        return QStringLiteral("剩%1天结束 去完成").arg(day);
    // Each part is padded to two digits, so 5 hours, 7 minutes and 9 seconds reads "05:07:09 去完成".
    return QStringLiteral("%1:%2:%3 去完成")
        .arg(hour, 2, 10, QLatin1Char('0'))
        .arg(minute, 2, 10, QLatin1Char('0'))
        .arg(second, 2, 10, QLatin1Char('0'));
}

void ECWorkBenchMineTaskItem::setInfoModel(const ECGuideWorkBenchCyclicQuestInfoModel &infoModel)
{
    m_infoModel = infoModel;
    // The clock counts milliseconds and the end time seconds, hence the division. Both go through
    // the same formatter, so the countdown gets its two ends in one form.
    const QString nowText = QNString::dateWithTimeInterval(QNClock::nowMs() / 1000, QString());
    const QString endText = QNString::dateWithTimeInterval(infoModel.endTimeSeconds(), QString());
    // The callback is held by the countdown and may run late; the guarded pointer turns null once
    // the tile is destroyed, and the call then does nothing.
    QPointer<ECWorkBenchMineTaskItem> self(this);
    timeCountDown()->startTime(nowText, endText, [self](qint64 day, qint64 hour, qint64 minute, qint64 second, bool) {
        if (self)
            self->m_taskCountdownBtn->setText(countdownTitle(day, hour, minute, second));
    });
    const bool scope = infoModel.customerType == 1 || infoModel.customerType == 2;
    // The server's texts may be longer than their places: elided, never cut mid-glyph.
    if (scope)
        QNElidedText::setText(m_taskScopeLabel, infoModel.customerDesc);
    // Both parts are set on every fill, so a tile that showed a tag before hides it for a task of
    // another customer type. The label's old text may stay, but unseen.
    m_taskScopeIcon->setVisible(scope);
    m_taskScopeLabel->setVisible(scope);
    QNElidedText::setText(m_taskTitle, infoModel.title);
    // The value is put in as the model gives it; no percent sign is added here.
    m_taskProgress->setText(QStringLiteral("完成度 %1").arg(infoModel.completionPercent));
}

void ECWorkBenchMineTaskItem::todoTheTask()
{
    // Without a block set, a tap does nothing.
    if (m_todoTheTaskActionBlock)
        m_todoTheTaskActionBlock(m_infoModel);
}

#include "moc_ECWorkBenchMineTaskItem.cpp"
