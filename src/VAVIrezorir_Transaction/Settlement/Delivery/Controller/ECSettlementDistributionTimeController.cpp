#include "ECSettlementDistributionTimeController.h"

#include "ECSettlementDeliveryStyle.h"
#include "PZAnimationClock.h"
#include "PZIphoneAdaptation.h"

#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>

namespace S = ECSettlementDeliveryStyle;

ECSettlementDistributionTimeController::ECSettlementDistributionTimeController(QWidget *parent)
    : ECModalPresentationViewController(parent)
{
    // The panel and the wheel exist from creation on, so the caller can feed them at once.
    loadViewIfNeeded();
}

ECSettlementDistributionTimeController::~ECSettlementDistributionTimeController() = default;

int ECSettlementDistributionTimeController::panelHeight()
{
    return S::kWheelHeight + S::kButtonHeight + (PZIphoneAdaptation::isIPhoneX() ? S::kHomeIndicator : 0);
}

void ECSettlementDistributionTimeController::viewDidLoad()
{
    ECModalPresentationViewController::viewDidLoad();
    addAllSubViews();
}

void ECSettlementDistributionTimeController::addAllSubViews()
{
    m_popView = new QWidget(this);
    m_popView->setObjectName(QStringLiteral("distributionTimePanel"));
    S::setBackground(m_popView, S::hex(S::kWhite));
    m_pickerView = new ECSelectTimerPickerView(m_popView);
    S::setBackground(m_pickerView, S::hex(S::kWhite));
    m_pickerView->setDelegate(this, this);
    m_cancelButton = new QPushButton(QStringLiteral("取消"), m_popView);
    m_cancelButton->setFlat(true);
    m_cancelButton->setFont(S::systemFont(15));
    S::setBackground(m_cancelButton, S::hex(S::kWhite));
    S::setTextColor(m_cancelButton, S::hex(S::kCancelText));
    m_confirmButton = new QPushButton(QStringLiteral("确认"), m_popView);
    m_confirmButton->setFlat(true);
    m_confirmButton->setFont(S::systemFont(15, true));
    m_confirmButton->setAutoFillBackground(true);
    S::setBackground(m_confirmButton, S::theme(S::kMainOneId));
    S::setTextColor(m_confirmButton, S::hex(S::kWhite));
    m_line = new QWidget(m_popView);
    S::setBackground(m_line, S::hex(S::kLine));
    QPointer<ECSettlementDistributionTimeController> self(this);
    connect(m_cancelButton, &QPushButton::clicked, this, [self] {
        if (self)
            self->dismiss();
    });
    connect(m_confirmButton, &QPushButton::clicked, this, [self] {
        if (self)
            self->handleClickConfirmButtonAction();
    });
    layoutPanel(false);
}

void ECSettlementDistributionTimeController::layoutPanel(bool raised)
{
    if (!m_popView)
        return;
    const int w = width() > 0 ? width() : 375;
    const int h = panelHeight();
    m_popView->setGeometry(0, raised ? height() - h : height(), w, h);
    m_pickerView->setGeometry(0, 0, w, S::kWheelHeight);
    m_cancelButton->setGeometry(0, S::kWheelHeight, w / 2, S::kButtonHeight);
    m_confirmButton->setGeometry(w / 2, S::kWheelHeight, w - w / 2, S::kButtonHeight);
    m_line->setGeometry(0, S::kWheelHeight, w, 1);
    m_line->raise();
}

void ECSettlementDistributionTimeController::resizeEvent(QResizeEvent *event)
{
    ECModalPresentationViewController::resizeEvent(event);
    layoutPanel(m_raised);
}

void ECSettlementDistributionTimeController::viewWillAppear()
{
    ECModalPresentationViewController::viewWillAppear();
    m_raised = true;
    layoutPanel(false);
    auto *animation = new QPropertyAnimation(m_popView, "pos", this);
    animation->setDuration(PZAnimationClock::milliseconds(S::kAnimationDuration));
    animation->setEndValue(QPoint(0, height() - panelHeight()));
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void ECSettlementDistributionTimeController::setDataSource(const QList<ECOBDeliveryDatetimeListModel> &offers)
{
    m_dataSource = offers;
    m_dateList.clear();
    for (const auto &offer : offers)
        m_dateList.append(offer.date);
    // The second column stays empty until a first value is picked.
    m_timeList.clear();
    m_selectedDate.clear();
    m_selectedTime.clear();
    m_pickerView->setUpView();
}

void ECSettlementDistributionTimeController::configSelectedDate(const QString &selectedDate, const QString &selectedTime)
{
    if (!selectedDate.isEmpty()) {
        const qsizetype at = m_dateList.indexOf(selectedDate);
        if (at >= 0)
            m_pickerView->selectRow(int(at), 0);
    } else if (!m_dateList.isEmpty()) {
        m_pickerView->selectRow(0, 0);
    }
    if (!selectedTime.isEmpty()) {
        const qsizetype at = m_timeList.indexOf(selectedTime);
        if (at >= 0)
            m_pickerView->selectRow(int(at), 1);
    }
}

int ECSettlementDistributionTimeController::numberOfRowsInSection(int section)
{
    if (section == 0)
        return int(m_dateList.size());
    if (section == 1)
        return int(m_timeList.size());
    return 0;
}

QWidget *ECSettlementDistributionTimeController::viewForRow(int row, int section)
{
    const QStringList &list = section == 0 ? m_dateList : m_timeList;
    auto *label = new QLabel(row >= 0 && row < list.size() ? list.at(row) : QString());
    label->setAlignment(Qt::AlignCenter);
    label->setFont(S::systemFont(15));
    S::setTextColor(label, S::theme(S::kMainFourId));
    return label;
}

QStringList ECSettlementDistributionTimeController::titlesForPickView(ECSelectTimerPickerView *)
{
    return m_titlesForPickView;
}

void ECSettlementDistributionTimeController::didselectRow(int row, int section, const QList<QWidget *> &itemArray)
{
    if (section == 0) {
        if (row < 0 || row >= m_dataSource.size())
            return;
        m_timeList = m_dataSource.at(row).time;
        // The second value left from another first value means nothing for this one.
        m_selectedTime.clear();
        // Rebuilding column 1 picks one of its rows, which comes back here for column 1.
        m_pickerView->updateColumn(1);
    }
    for (int i = 0; i < itemArray.size(); ++i) {
        auto *label = qobject_cast<QLabel *>(itemArray.at(i));
        if (!label)
            continue;
        if (i == row) {
            label->setFont(S::systemFont(15, true));
            S::setTextColor(label, S::hex(S::kTitleText));
            if (section == 0)
                m_selectedDate = label->text();
            else if (section == 1)
                m_selectedTime = label->text();
        } else {
            label->setFont(S::systemFont(15));
            S::setTextColor(label, S::theme(i == row - 1 || i == row + 1 ? S::kMainThreeId : S::kMainFourId));
        }
    }
}

void ECSettlementDistributionTimeController::handleClickConfirmButtonAction()
{
    // Only a whole pair goes back: without a first value, or a first value without second
    // values, the order keeps its time.
    const QString date = m_selectedDate;
    const QString time = m_selectedTime;
    const bool complete = !date.isEmpty() && !time.isEmpty() && m_dateList.contains(date) && m_timeList.contains(time);
    ConfirmBlock block = didClickConfirmBlock;
    dismiss();
    if (complete && block)
        block(date, time);
}

void ECSettlementDistributionTimeController::dismissWithCompletion(Completion completion)
{
    if (m_closing || !isPresented())
        return;
    m_closing = true;
    m_raised = false;
    auto *animation = new QPropertyAnimation(m_popView, "pos", this);
    animation->setDuration(PZAnimationClock::milliseconds(S::kAnimationDuration));
    animation->setEndValue(QPoint(0, height()));
    QPointer<ECSettlementDistributionTimeController> self(this);
    connect(animation, &QPropertyAnimation::finished, this, [self, completion] {
        if (self)
            self->closeWithCompletion(false, completion);
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}
