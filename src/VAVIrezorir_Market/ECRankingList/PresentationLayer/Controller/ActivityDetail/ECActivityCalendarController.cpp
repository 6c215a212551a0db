#include "ECActivityCalendarController.h"

#include "ECActivityDetailStyle.h"
#include "PZAnimationClock.h"
#include "PZIphoneAdaptation.h"

#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>

namespace S = ECActivityDetailStyle;

ECActivityCalendarController::ECActivityCalendarController(QWidget *parent)
    : ECModalPresentationViewController(parent)
{
    // The sheet and the wheels exist from creation on, so the bar can feed them at once.
    loadViewIfNeeded();
}

ECActivityCalendarController::~ECActivityCalendarController() = default;

int ECActivityCalendarController::sheetHeight()
{
    return S::kWheelHeight + S::kButtonHeight + (PZIphoneAdaptation::isIPhoneX() ? S::kHomeIndicator : 0);
}

void ECActivityCalendarController::viewDidLoad()
{
    ECModalPresentationViewController::viewDidLoad();
    m_section = 2;
    m_popView = new QWidget(this);
    m_popView->setObjectName(QStringLiteral("activityCalendarSheet"));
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
    connect(m_cancelButton, &QPushButton::clicked, this, [this] { dismiss(); });
    connect(m_confirmButton, &QPushButton::clicked, this, [this] { handleClickConfirmButtonAction(); });
    layoutSheet(false);
}

void ECActivityCalendarController::layoutSheet(bool raised)
{
    if (!m_popView)
        return;
    const int w = width() > 0 ? width() : 375;
    const int h = sheetHeight();
    m_popView->setGeometry(0, raised ? height() - h : height(), w, h);
    m_pickerView->setGeometry(0, 0, w, S::kWheelHeight);
    m_cancelButton->setGeometry(0, S::kWheelHeight, w / 2, S::kButtonHeight);
    m_confirmButton->setGeometry(w / 2, S::kWheelHeight, w - w / 2, S::kButtonHeight);
    m_line->setGeometry(0, S::kWheelHeight, w, 1);
    m_line->raise();
}

void ECActivityCalendarController::resizeEvent(QResizeEvent *event)
{
    ECModalPresentationViewController::resizeEvent(event);
    layoutSheet(m_raised);
}

void ECActivityCalendarController::viewWillAppear()
{
    ECModalPresentationViewController::viewWillAppear();
    m_raised = true;
    layoutSheet(false);
    auto *animation = new QPropertyAnimation(m_popView, "pos", this);
    animation->setDuration(PZAnimationClock::milliseconds(S::kAnimationDuration));
    animation->setEndValue(QPoint(0, height() - sheetHeight()));
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void ECActivityCalendarController::setDataSource(const QList<ECActivityRankYearTimeModel> &dataSource)
{
    m_dataSource = dataSource;
    QStringList titles{QStringLiteral("年"), QStringLiteral("月")};
    m_yearsList.clear();
    m_monthsList.clear();
    m_daysList.clear();
    for (const auto &year : dataSource)
        m_yearsList.append(QString::number(year.rankYear));
    m_yearModel = dataSource.isEmpty() ? ECActivityRankYearTimeModel() : dataSource.first();
    m_monModel = m_yearModel.rankMonthList.isEmpty() ? ECActivityRankMonthTimeModel() : m_yearModel.rankMonthList.first();
    m_dayModel = m_monModel.rankDayList.isEmpty() ? ECActivityRankDayTimeModel() : m_monModel.rankDayList.first();
    for (const auto &month : m_yearModel.rankMonthList)
        m_monthsList.append(QString::number(month.rankMonth));
    QStringList days;
    for (const auto &day : m_monModel.rankDayList)
        days.append(QString::number(day.rankDay));
    if (!m_dayModel.rankTimeList.isEmpty()) {
        m_daysList = days;
        titles.append(QStringLiteral("日"));
        m_section = 3;
    }
    m_titlesForPickView = titles;
    m_pickerView->setUpView();
}

void ECActivityCalendarController::configSelectedYear(const QString &selectedYear, const QString &selectedMon,
                                                      const QString &selectedDay)
{
    if (!selectedYear.isNull()) {
        const qsizetype at = m_yearsList.indexOf(selectedYear);
        if (at >= 0)
            m_pickerView->selectRow(int(at), 0);
    } else {
        m_pickerView->selectRow(0, 0);
    }
    if (!selectedMon.isNull()) {
        const qsizetype at = m_monthsList.indexOf(selectedMon);
        if (at >= 0)
            m_pickerView->selectRow(int(at), 1);
    }
    if (!selectedDay.isNull() && !m_daysList.isEmpty()) {
        const qsizetype at = m_daysList.indexOf(selectedDay);
        if (at >= 0)
            m_pickerView->selectRow(int(at), 2);
    }
}

int ECActivityCalendarController::numberOfRowsInSection(int section)
{
    switch (section) {
    case 0:
        return int(m_yearsList.size());
    case 1:
        return int(m_monthsList.size());
    case 2:
        return int(m_daysList.size());
    default:
        return 0;
    }
}

QWidget *ECActivityCalendarController::viewForRow(int row, int section)
{
    const QStringList &list = section == 0 ? m_yearsList : section == 1 ? m_monthsList : m_daysList;
    auto *label = new QLabel(list.isEmpty() ? QString() : list.at(row % list.size()));
    label->setAlignment(Qt::AlignCenter);
    label->setFont(S::systemFont(15));
    S::setTextColor(label, S::theme(S::kMainFourId));
    return label;
}

QStringList ECActivityCalendarController::titlesForPickView(ECSelectTimerPickerView *)
{
    return m_titlesForPickView;
}

void ECActivityCalendarController::didselectRow(int row, int section, const QList<QWidget *> &itemArray)
{
    if (section == 0) {
        if (row < 0 || row >= m_dataSource.size())
            return;
        m_yearModel = m_dataSource.at(row);
        m_monthsList.clear();
        for (const auto &month : m_yearModel.rankMonthList)
            m_monthsList.append(QString::number(month.rankMonth));
        // Rebuilding the month column selects one of its rows, which comes back here.
        m_pickerView->updateColumn(1);
    } else if (section == 1) {
        if (row < 0 || row >= m_yearModel.rankMonthList.size())
            return;
        m_monModel = m_yearModel.rankMonthList.at(row);
        m_returnDataSource = m_monModel.rankDayList;
        m_daysList.clear();
        for (const auto &day : m_monModel.rankDayList)
            m_daysList.append(QString::number(day.rankDay));
        if (m_section == 3)
            m_pickerView->updateColumn(2);
    } else if (section == 2) {
        if (row < 0 || row >= m_monModel.rankDayList.size())
            return;
        m_dayModel = m_monModel.rankDayList.at(row);
        m_returnDataSource = m_dayModel.rankTimeList;
    }
    for (int i = 0; i < itemArray.size(); ++i) {
        auto *label = qobject_cast<QLabel *>(itemArray.at(i));
        if (!label)
            continue;
        if (i == row) {
            label->setFont(S::systemFont(15, true));
            S::setTextColor(label, S::hex(S::kTitleText));
            if (section == 0)
                m_selectedYear = label->text();
            else if (section == 1)
                m_selectedMonth = label->text();
            else if (section == 2)
                m_selectedDay = label->text();
        } else {
            label->setFont(S::systemFont(15));
            S::setTextColor(label, S::theme(i == row - 1 || i == row + 1 ? S::kMainThreeId : S::kMainFourId));
        }
    }
}

void ECActivityCalendarController::handleClickConfirmButtonAction()
{
    const ConfirmBlock block = didClickConfirmBlock;
    const QString month = m_selectedMonth;
    const QString day = m_selectedDay;
    const QList<ECActivityRankDayTimeModel> periods = m_returnDataSource;
    dismiss();
    if (block)
        block(month, day, periods);
}

void ECActivityCalendarController::dismissWithCompletion(Completion completion)
{
    if (m_closing || !isPresented())
        return;
    m_closing = true;
    m_raised = false;
    auto *animation = new QPropertyAnimation(m_popView, "pos", this);
    animation->setDuration(PZAnimationClock::milliseconds(S::kAnimationDuration));
    animation->setEndValue(QPoint(0, height()));
    QPointer<ECActivityCalendarController> self(this);
    connect(animation, &QPropertyAnimation::finished, this, [self, completion] {
        if (self)
            self->closeWithCompletion(false, completion);
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}
