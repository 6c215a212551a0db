/*
 * Runs a page on which the user picks a start and an end day. A tap on a day button goes to
 * selectTime, which primes one shared sheet and shows it; the sheet's callback writes the picked
 * days into m_startTimeStr and m_endTimeStr and retitles the buttons. Those two texts are the
 * state that counts: confirmAction turns them into stamps for the caller's block and then closes,
 * while resetAction empties them and leaves the page open.
 */
#include "QNTimeFilterController.h"

#include "QNButton.h"
#include "QNGeneralButtonsView.h"
#include "QNHexColor.h"
#include "QNImageAsset.h"
#include "QNNavigationViewController.h"
#include "QNPresenPushPopManage.h"
#include "QNString.h"
#include "QNTimeFilterModel.h"
#include "QNTimeFilterView.h"
#include "QNCommonTool.h"
#include "QNTimeFilterStyle.h"

#include <QDateTime>

namespace {
constexpr int kFilterPageTop = 64;
constexpr int kFilterPageRow = 50;

QColor filterPageHex(const char *text)
{
    return QNHexColor::colorWithHexString(QString::fromLatin1(text)).value_or(QColor(Qt::black));
}
} // namespace

QNTimeFilterController::QNTimeFilterController(QWidget *parent) : QNBaseViewController(parent)
{
    setObjectName(QStringLiteral("QNTimeFilterController"));
}

QNTimeFilterController::~QNTimeFilterController()
{
    // The QPointer is null when the sheet was already destroyed elsewhere, and deleting null does
    // nothing.
    delete m_filterView;
}

void QNTimeFilterController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    // Without auto-fill a plain child widget does not paint its palette's Window colour, so the
    // white set below would not show.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);

    auto makeButton = [this](int tag) {
        auto *button = new QNButton(this);
        // selectTime reads this tag back to tell the two buttons apart: kStartTag means the start
        // day, any other value the end day.
        button->setProperty("tag", tag);
        QFont font = button->titleFont();
        font.setPixelSize(15);
        button->setTitleFont(font);
        connect(button, &QNButton::clicked, this, [this, button] { selectTime(button); });
        button->show();
        return button;
    };
    m_startTimeBtn = makeButton(QNTimeFilterView::kStartTag);
    m_endTimeBtn = makeButton(QNTimeFilterView::kStartTag + 1);
    m_closeBtn = new QNButton(this);
    m_closeBtn->setObjectName(QStringLiteral("timeFilterClose"));
    m_closeBtn->setImage(QNImageAsset::imageNamed(QStringLiteral("pzui_icon_close_gary")));
    connect(m_closeBtn, &QNButton::clicked, this, [this] { close(m_closeBtn); });
    m_closeBtn->show();
    // Days set through setStartTimeStamp or setEndTimeStamp before loading first reach the buttons
    // here, because those setters store the text without touching a button.
    configButton(m_startTimeBtn, m_startTimeStr, QStringLiteral("开始时间"));
    configButton(m_endTimeBtn, m_endTimeStr, QStringLiteral("结束时间"));
    prepareBottomView();
}

void QNTimeFilterController::prepareBottomView()
{
    const QList<QNGeneralButtonsModel> models{
        QNGeneralButtonsModel::model(QStringLiteral("重置"), QString(), QNGeneralButtonTypeNormal),
        QNGeneralButtonsModel::model(QStringLiteral("确认"), QString(), QNGeneralButtonTypeFilled),
    };
    m_buttonsView = new QNGeneralButtonsView(QRect(0, 0, width(), 60), 0, models, this);
    // The index follows the order of the models list above, so 0 is "重置"; reordering the list
    // would swap the two actions.
    m_buttonsView->setActionBlock([this](qint64 index, const QNGeneralButtonsModel &) {
        if (index == 0)
            resetAction();
        else
            confirmAction();
    });
    m_buttonsView->addSuperView(this);
}

void QNTimeFilterController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    // A resize can arrive before viewDidLoad has created the children. One pointer stands for all
    // of them, since they are made in the same call.
    if (!m_startTimeBtn)
        return;
    m_closeBtn->setGeometry(width() - 54, 20, 44, 44);
    m_startTimeBtn->setGeometry(20, kFilterPageTop, width() - 40, kFilterPageRow);
    m_endTimeBtn->setGeometry(20, kFilterPageTop + kFilterPageRow + 10, width() - 40, kFilterPageRow);
    m_buttonsView->addSuperView(this);
}

void QNTimeFilterController::configButton(QNButton *button, const QString &timeStr, const QString &defautStr)
{
    // The button is still null when resetAction runs before the page has loaded; viewDidLoad then
    // picks up the stored text.
    if (!button)
        return;
    button->setTitle(timeStr.isEmpty() ? defautStr : timeStr);
    button->setTitleColor(filterPageHex(timeStr.isEmpty() ? QNTimeFilterStyle::kFilterPlaceholderTitleColor : QNTimeFilterStyle::kFilterTimeTitleColor));
}

void QNTimeFilterController::setStartTimeStamp(const QString &stamp)
{
    // The raw text is kept even when it is no number, while the shown day changes only for a
    // readable one. Milliseconds are cut to whole seconds: 1700000000999 becomes 1700000000.
    m_startTimeStamp = stamp;
    bool ok = false;
    const qint64 ms = stamp.toLongLong(&ok);
    if (!stamp.isEmpty() && ok)
        m_startTimeStr = QNString::dateWithTimeInterval(ms / 1000, QStringLiteral("yyyy-MM-dd"));
}

void QNTimeFilterController::setEndTimeStamp(const QString &stamp)
{
    m_endTimeStamp = stamp;
    bool ok = false;
    const qint64 ms = stamp.toLongLong(&ok);
    if (!stamp.isEmpty() && ok)
        m_endTimeStr = QNString::dateWithTimeInterval(ms / 1000, QStringLiteral("yyyy-MM-dd"));
}

QNTimeFilterView *QNTimeFilterController::filterView()
{
    if (!m_filterView)
        m_filterView = newFilterView();
    return m_filterView;
}

QNTimeFilterView *QNTimeFilterController::newFilterView()
{
    auto *sheet = QNTimeFilterView::filterView();
    // The sheet's callback holds a guarded pointer, so a sheet that outlives this page finds null
    // and returns instead of writing into a destroyed object.
    QPointer<QNTimeFilterController> self(this);
    sheet->setSelectTimeBlock([self](const QString &start, const QString &end) {
        if (!self)
            return;
        if (!start.isEmpty()) {
            self->m_startTimeStr = start;
            self->configButton(self->m_startTimeBtn, start, QStringLiteral("开始时间"));
        }
        if (!end.isEmpty()) {
            self->m_endTimeStr = end;
            self->configButton(self->m_endTimeBtn, end, QStringLiteral("结束时间"));
        }
    });
    return sheet;
}

void QNTimeFilterController::show()
{
    if (m_navigation)
        return;
    loadViewIfNeeded();
    QWidget *root = QNCommonTool::rootViewController();
    if (!root)
        return;
    auto *navigation = new QNNavigationViewController(this);
    navigation->setNavigationBarHidden(true);
    m_navigation = navigation;
    auto *manage = new QNPresenPushPopManage(navigation);
    manage->presentViewController(root, navigation, true, {}, false);
}

void QNTimeFilterController::close(QNButton *)
{
    if (QNNavigationViewController *navigation = m_navigation) {
        // Cleared before the animation starts, so a second close during it takes the plain hide
        // path and does not start another dismissal.
        m_navigation.clear();
        // The stack owns this page: both go together.
        QNPresenPushPopManage::animateDismissal(navigation, [navigation] {
            navigation->hide();
            navigation->deleteLater();
        });
        return;
    }
    hide();
}

void QNTimeFilterController::selectTime(QNButton *button)
{
    if (!button)
        return;
    QNTimeFilterView *sheet = filterView();
    // The sheet is reused between taps, so the side being picked and both current days are handed
    // over again before each show.
    sheet->setSelectStartTime(button->property("tag").toInt() == QNTimeFilterView::kStartTag);
    sheet->setLastStartTimeStr(m_startTimeStr);
    sheet->setLastEndTimeStr(m_endTimeStr);
    sheet->show();
}

void QNTimeFilterController::resetAction()
{
    m_startTimeStr.clear();
    m_endTimeStr.clear();
    // deleteLater keeps the sheet alive until control returns to the event loop, while clearing
    // the pointer at once makes the next filterView call build a fresh sheet with no earlier
    // picks.
    if (m_filterView)
        m_filterView->deleteLater();
    m_filterView.clear();
    configButton(m_startTimeBtn, QString(), QStringLiteral("开始时间"));
    configButton(m_endTimeBtn, QString(), QStringLiteral("结束时间"));
    if (m_selectTimeBlock)
        m_selectTimeBlock(QString(), QString());
}

QString QNTimeFilterController::dayStart(const QString &day) const
{
    const QDate date = QNTimeFilterRules::date(day);
    if (!date.isValid())
        return QString();
    return QString::number(date.startOfDay().toSecsSinceEpoch() * 1000);
}

void QNTimeFilterController::confirmAction()
{
    const QString start = dayStart(m_startTimeStr);
    const QString end = dayStart(m_endTimeStr);
    if (m_selectTimeBlock) {
        // A range with one day missing is reported as two empty texts, the same answer resetAction
        // gives, so the caller never receives half a range from here.
        if (start.isEmpty() || end.isEmpty())
            m_selectTimeBlock(QString(), QString());
        else
            m_selectTimeBlock(start, end);
    }
    close();
}

#include "moc_QNTimeFilterController.cpp"
