/*
 * Lets the user set a start and an end date with one shared wheel, then checks the pair and hands
 * it back. m_timeViewType, 1 for the start and 2 for the end, says which date the wheel edits, and
 * the wheel returns that number as the mark with each choice. Choices go through startRowChanged
 * or expireRowChanged, which update text and timestamp together. The bar button and the wheel's
 * confirmation of the end both lead to onClickDoneBtnAction. Setters called before the page loads
 * only fill fields, which createUI applies later.
 */
#include "ECSelectTimeViewController.h"

#include "ECCouponsPageStyle.h"
#include "ECSelectTimeViewModel.h"
#include "QNBarButtonItem.h"
#include "QNImageAsset.h"
#include "QNNavigationViewController.h"
#include "QNSVP.h"
#include "QNSelectTimerModel.h"
#include "QNSelectTimerView.h"
#include "QNString.h"
#include "QNStylePalette.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
namespace cpStyle = ECCouponsPageStyle;
constexpr int kSelectTimeMargin = 15;
constexpr int kSelectTimeBoxesHeight = 84;
constexpr int kSelectTimeBoxHeight = 76; // the boxes sit above the mark's pointer

// One date box: its caption over its date, both letting taps through to the box.
QPushButton *selectTimeBox(const char *name, const QString &caption, QLabel **captionLabel, QLabel **dateLabel,
                           QWidget *parent)
{
    auto *box = new QPushButton(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setFlat(true);
    // A tap on a box does not move the keyboard focus.
    box->setFocusPolicy(Qt::NoFocus);
    box->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"));
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(6);
    *captionLabel = new QLabel(caption, box);
    (*captionLabel)->setFont(cpStyle::systemFont(13));
    *dateLabel = new QLabel(box);
    (*dateLabel)->setFont(cpStyle::systemFont(16, true));
    for (QLabel *label : {*captionLabel, *dateLabel}) {
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout->addWidget(label);
    }
    return box;
}
} // namespace

ECSelectTimeViewController::ECSelectTimeViewController(QWidget *parent)
    : QNBaseViewController(parent)
{
}

ECSelectTimeViewController::~ECSelectTimeViewController() = default;

ECSelectTimeViewModel *ECSelectTimeViewController::viewModel()
{
    // Made on first use, since the timestamp setters need it even before the page has loaded.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECSelectTimeViewModel>(this);
    return m_viewModel.get();
}

QNSelectTimerView *ECSelectTimeViewController::timeView()
{
    // Calling this function creates the wheel. Code that must not do so, such as
    // refreshTimeViewInputParams and placeViews, tests m_timeView instead.
    if (!m_timeView) {
        m_timeView = QNSelectTimerView::createInstance(this);
        m_timeView->hide();
        m_timeView->setType(2);
    }
    return m_timeView;
}

void ECSelectTimeViewController::setEditCoupons(bool editCoupons)
{
    // Only the flag and the colours change here; the selection moves to the end date in createUI,
    // so this should be set before the page loads.
    m_editCoupons = editCoupons;
    applyStartLook();
}

void ECSelectTimeViewController::setSelectStartDate(bool selectStartDate)
{
    m_selectStartDate = selectStartDate;
    setSelectBtnStyle(selectStartDate);
}

void ECSelectTimeViewController::setStartTimeStamp(double timeStamp)
{
    m_startTimeStamp = timeStamp;
    // The text is always derived again from the timestamp, which keeps the two in step.
    setStartDate(viewModel()->dateStringFromTimeStamp(timeStamp));
}

void ECSelectTimeViewController::setExpireTimeStamp(double timeStamp)
{
    m_expireTimeStamp = timeStamp;
    setExpireDate(viewModel()->dateStringFromTimeStamp(timeStamp));
}

void ECSelectTimeViewController::setStartDate(const QString &date)
{
    // The field keeps the date as given, for the wheel and the final callback; only the label
    // shows the form made by stringChange.
    m_startDate = date;
    if (m_startDateLabel)
        m_startDateLabel->setText(QNString::stringChange(date));
}

void ECSelectTimeViewController::setExpireDate(const QString &date)
{
    m_expireDate = date;
    if (m_expireDateLabel)
        m_expireDateLabel->setText(QNString::stringChange(date));
}

void ECSelectTimeViewController::applyStartLook()
{
    // The caption label is assigned just before the date label, so this one test covers both.
    if (!m_startDateLabel)
        return;
    const QColor caption = cpStyle::hex(m_editCoupons ? cpStyle::kLockedTextHex : cpStyle::kCaptionHex);
    const QColor date = cpStyle::hex(m_editCoupons ? cpStyle::kLockedTextHex : cpStyle::kEditableTextHex);
    cpStyle::setTextColor(m_startTipsLabel, caption);
    cpStyle::setTextColor(m_startDateLabel, date);
}

void ECSelectTimeViewController::setSelectBtnStyle(bool start)
{
    // Set before the refresh at the end, which uses it to choose the date for the wheel.
    m_timeViewType = start ? 1 : 2;
    m_bgImageName = start ? QStringLiteral("ec_coupons_st_bg_left") : QStringLiteral("ec_coupons_st_bg_right");
    if (m_bgImageView)
        m_bgImageView->setPixmap(QPixmap::fromImage(start ? QNImageAsset::imageNamed(QStringLiteral("ec_coupons_st_bg_left"))
                                                          : QNImageAsset::imageNamed(QStringLiteral("ec_coupons_st_bg_right"))));
    refreshTimeViewInputParams();
}

void ECSelectTimeViewController::refreshTimeViewInputParams()
{
    // The wheel comes with the page; before that the page only remembers what to edit.
    if (!m_timeView)
        return;
    if (m_timeViewType == 1) {
        m_timeView->selectedTime = m_startDate;
        m_timeView->markIndex = 1;
    } else {
        m_timeView->selectedTime = m_expireDate;
        m_timeView->markIndex = 2;
    }
}

void ECSelectTimeViewController::onClickLeftViewAction()
{
    // The start of an existing coupon is locked, so its box ignores taps.
    if (m_editCoupons)
        return;
    // The selection copies the date and mark into the wheel, and the reload then shows them; in
    // the other order the wheel would be reloaded with the previous date.
    setSelectStartDate(true);
    timeView()->reloadData();
}

void ECSelectTimeViewController::onClickRightViewAction()
{
    setSelectStartDate(false);
    timeView()->reloadData();
}

void ECSelectTimeViewController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    QNBarButtonItem *done = setNavRightTitle(QStringLiteral("完成"));
    m_doneButton = qobject_cast<QAbstractButton *>(done->customView());
    QNStylePalette::setBackground(this, cpStyle::hex(cpStyle::kPageBackgroundHex));
    createUI();
}

void ECSelectTimeViewController::createUI()
{
    m_bgImageView = new QLabel(this);
    m_bgImageView->setObjectName(QStringLiteral("selectTimeBoxesMark"));
    m_bgImageView->setScaledContents(true);
    // Both boxes return their labels through these two variables, so each pair must be stored in
    // its fields before the next call overwrites it.
    QLabel *caption = nullptr;
    QLabel *date = nullptr;
    m_leftBgView = selectTimeBox("selectTimeStartBox", QStringLiteral("开始时间"), &caption, &date, this);
    m_startTipsLabel = caption;
    m_startDateLabel = date;
    m_rightBgView = selectTimeBox("selectTimeEndBox", QStringLiteral("结束时间"), &caption, &date, this);
    m_expireLabel = caption;
    m_expireDateLabel = date;
    cpStyle::setTextColor(m_expireLabel, cpStyle::hex(cpStyle::kCaptionHex));
    cpStyle::setTextColor(m_expireDateLabel, cpStyle::hex(cpStyle::kEditableTextHex));
    connect(m_leftBgView, &QPushButton::clicked, this, [this] { onClickLeftViewAction(); });
    connect(m_rightBgView, &QPushButton::clicked, this, [this] { onClickRightViewAction(); });

    // Dates set before loading had no labels to go to; setting them again fills the labels just
    // made.
    setStartDate(m_startDate);
    setExpireDate(m_expireDate);
    applyStartLook();
    // An existing coupon keeps its start: only its end is ever edited.
    if (m_editCoupons)
        m_selectStartDate = false;
    // Must precede createTimeView, which reads m_timeViewType for the wheel's mark.
    setSelectBtnStyle(m_selectStartDate);
    createTimeView();
    placeViews();
}

void ECSelectTimeViewController::createTimeView()
{
    QNSelectTimerView *wheel = timeView();
    wheel->markIndex = m_timeViewType;
    refreshTimeViewInputParams();
    wheel->reloadData();
    wheel->showInView(this);
    // Set after the first placement, so opening the page changes neither date.
    QPointer<ECSelectTimeViewController> self(this);
    wheel->onClickCancelBlock = [self](unsigned) {
        if (self)
            self->popPage();
    };
    wheel->onClickDoneBlock = [self](unsigned mark, const QNSelectTimerModel &model) {
        if (!self)
            return;
        if (mark == 1) {
            // Has to run before the end date is read below, because a start later than the end
            // moves the end too.
            self->startRowChanged(model);
            // The start is picked: on to the end.
            self->m_timeView->selectedTime = self->m_expireDate;
            self->m_timeViewType = 2;
            self->m_timeView->markIndex = 2;
            self->m_timeView->reloadData();
            // Moves the highlight to the end box; the date and mark it writes to the wheel are the
            // ones just loaded, so no further reload is needed.
            self->setSelectStartDate(false);
        } else {
            self->expireRowChanged(model);
            // Nothing that uses the page may follow this call, since it can run the owner's
            // callback and pop the page.
            self->onClickDoneBtnAction();
        }
    };
    wheel->setDidselectRow([self](unsigned mark, const QNSelectTimerModel &model) {
        if (!self)
            return;
        // These are changes made while the wheel turns, so they only update the dates. Marks other
        // than 1 and 2 are ignored here, whereas the confirmation above takes any mark but 1 as
        // the end.
        if (mark == 1)
            self->startRowChanged(model);
        else if (mark == 2)
            self->expireRowChanged(model);
    });
}

void ECSelectTimeViewController::startRowChanged(const QNSelectTimerModel &model)
{
    setStartDate(model.outputTime);
    // This rewrites the start text from the timestamp, replacing the outputTime set above, and
    // stores the value compared below. With an end on 5 May, turning the start to 10 May moves the
    // end to 10 May, while turning it to 3 May leaves the end alone.
    setStartTimeStamp(viewModel()->startTimeStampWithModel(model));
    // A start past the end carries the end along, to the last moment of the same day (the end
    // never ends before its own day has begun).
    if (m_startTimeStamp > m_expireTimeStamp)
        setExpireTimeStamp(viewModel()->expireTimeStampWithModel(model));
}

void ECSelectTimeViewController::expireRowChanged(const QNSelectTimerModel &model)
{
    setExpireDate(model.outputTime);
    // An end placed before the start does not pull the start back; onClickDoneBtnAction refuses
    // such a pair.
    setExpireTimeStamp(viewModel()->expireTimeStampWithModel(model));
}

void ECSelectTimeViewController::onClickDoneBtnAction()
{
    ECSelectTimeViewModel *vm = viewModel();
    // Read once, so that every check below measures against the same day. The first check that
    // matches decides the message. A new coupon needs no separate test of its end against today,
    // because a start from today on and an end not before it already imply that. An edited coupon
    // may have started last month, so only its end is tested: an end of yesterday is refused. The
    // one-year limit on the start is for new coupons, the 17-year limit on the end for both, and a
    // date exactly on a limit passes.
    const double today = vm->todayTimeStamp();
    QString refusal;
    if (m_startTimeStamp < today && !m_editCoupons)
        refusal = QStringLiteral("不可选择早于今日时间");
    else if (m_startTimeStamp > m_expireTimeStamp)
        refusal = QStringLiteral("开始时间不能大于结束时间");
    else if (m_expireTimeStamp < today && m_editCoupons)
        refusal = QStringLiteral("不可选择早于今日时间");
    else if (m_startTimeStamp > vm->dateAfterYear(today, 1) && !m_editCoupons)
        refusal = QStringLiteral("开始时间不可超过1年");
    else if (m_expireTimeStamp > vm->dateAfterYear(today, 17))
        refusal = QStringLiteral("不合法的有效结束时间");
    if (!refusal.isEmpty()) {
        QNSVP::showSVPWithType(2, refusal, 2.0, true, {});
        // The page stays open with the chosen dates, so the user can correct them.
        return;
    }
    // The callback may delete the page, so popPage is called only if the page still exists.
    QPointer<ECSelectTimeViewController> self(this);
    if (onClickDoneBlock)
        onClickDoneBlock(m_startDate, m_startTimeStamp, m_expireDate, m_expireTimeStamp);
    if (self)
        popPage();
}

void ECSelectTimeViewController::onClickNavRightActionsWithIndex(std::uint64_t, QAbstractButton *)
{
    onClickDoneBtnAction();
}

void ECSelectTimeViewController::popPage()
{
    // Does nothing without a navigation stack or when another page is on top, so a callback that
    // has already navigated does not lose a page.
    if (auto *nav = QNNavigationViewController::navigationControllerOf(this); nav && nav->topViewController() == this)
        nav->popViewControllerAnimated(true);
}

void ECSelectTimeViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    placeViews();
}

void ECSelectTimeViewController::placeViews()
{
    // Resize events can arrive before createUI has made the views.
    if (!m_bgImageView)
        return;
    const int w = qMax(0, width() - 2 * kSelectTimeMargin);
    m_bgImageView->setGeometry(kSelectTimeMargin, kSelectTimeMargin, w, kSelectTimeBoxesHeight);
    m_leftBgView->setGeometry(kSelectTimeMargin, kSelectTimeMargin, w / 2, kSelectTimeBoxHeight);
    // The right box takes the remainder, so odd widths leave no gap: a page 375 wide gives w =
    // 345, a left box of 172 and a right one of 173 starting at 187.
    m_rightBgView->setGeometry(kSelectTimeMargin + w / 2, kSelectTimeMargin, w - w / 2, kSelectTimeBoxHeight);
    // The boxes must lie above the picture they share the area with, or it would cover them and
    // take their taps.
    m_leftBgView->raise();
    m_rightBgView->raise();
    // Shown again to fit the new size, but only while the wheel is still a child of this page.
    if (m_timeView && m_timeView->parentWidget() == this)
        m_timeView->showInView(this);
}

#include "moc_ECSelectTimeViewController.cpp"
