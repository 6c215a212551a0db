#include "QNTimeFilterView.h"
#include "PZViewAnimation.h"

#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNButton.h"
#include "QNClock.h"
#include "QNCommonTool.h"
#include "QNDatePicker.h"
#include "QNGeneralButtonsView.h"
#include "QNHexColor.h"
#include "QNNavigationViewController.h"
#include "QNRoundedBox.h"
#include "QNSVP.h"
#include "QNTiledPickerView.h"
#include "UIScreen_PZ.h"
#include "QNTimeFilterStyle.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <cmath>

namespace {
constexpr double kFilterSlideSeconds = 0.25;
constexpr int kFilterTopHeight = 60;
constexpr int kFilterHeaderHeight = 50;
constexpr int kFilterWarningHeight = 24;
constexpr int kFilterPickerHeight = 216;
constexpr int kFilterBottomHeight = 60;
constexpr int kFilterQuickHeight = 30;
constexpr double kFilterCornerRadius = 10;

QColor filterHex(const char *text)
{
    return QNHexColor::colorWithHexString(QString::fromLatin1(text)).value_or(QColor(Qt::black));
}

QColor filterMain() { return PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one")); }

void filterFill(QWidget *view, const QColor &color)
{
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, color);
    view->setPalette(palette);
}
} // namespace

QNTimeFilterView::QNTimeFilterView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("QNTimeFilterView"));
    m_popView = new QWidget(this);
    filterFill(m_popView, Qt::white);
    // Rounded top corners; the bottom runs on past the screen's edge.
    QNRoundedBox::apply(m_popView, {kFilterCornerRadius, QColor(), 0, QColor(), true, Qt::BottomEdge});
    m_topView = new QWidget(m_popView);
    m_headerView = new QWidget(m_popView);

    auto makeSide = [this](const QString &title, int tag, QWidget *&line) {
        auto *button = new QNButton(m_headerView);
        button->setTitle(title);
        button->setTitleColor(filterHex(QNTimeFilterStyle::kFilterTitleColor));
        button->setTitleColor(filterMain(), QNControlState::Selected);
        QFont font = button->titleFont();
        font.setPixelSize(15);
        button->setTitleFont(font);
        button->setProperty("tag", tag);
        connect(button, &QNButton::clicked, this, [this, button] { selectTime(button); });
        line = new QWidget(m_headerView);
        line->setAttribute(Qt::WA_TransparentForMouseEvents);
        filterFill(line, filterHex(QNTimeFilterStyle::kFilterLineColor));
        return button;
    };
    m_startTimeBtn = makeSide(QStringLiteral("开始时间"), kStartTag, m_statTimeLine);
    m_endTimeBtn = makeSide(QStringLiteral("结束时间"), kStartTag + 1, m_endTimeLine);

    m_warningLabel = new QLabel(m_popView);
    m_warningLabel->setAlignment(Qt::AlignCenter);
    QPalette warning = m_warningLabel->palette();
    warning.setColor(QPalette::WindowText, filterHex(QNTimeFilterStyle::kFilterWarningColor));
    m_warningLabel->setPalette(warning);
    m_warningLabel->hide();

    m_qndatePicker = new QNDatePicker(QRect(0, 0, int(UIScreen_PZ::width()), kFilterPickerHeight), m_popView);
    m_qndatePicker->setDateChangeBlock([this](const QString &) { dateChange(); });
    m_tieldDatePicker = new QNTiledTimePickerView(m_popView);
    m_tieldDatePicker->setDateChangeBlock([this](const QString &) { dateChange(); });
    m_tieldDatePicker->hide();

    m_bottomView = new QWidget(m_popView);
    prepareBottomView();

    m_currentSelectBtn = m_startTimeBtn;
    setDataSource(QNTimeFilterModel::defaultDataSource());
    // Off screen until shown.
    m_popView->move(0, int(UIScreen_PZ::height()));
}

QNTimeFilterView *QNTimeFilterView::filterView() { return new QNTimeFilterView; }

void QNTimeFilterView::prepareBottomView()
{
    const QList<QNGeneralButtonsModel> models{
        QNGeneralButtonsModel::model(QStringLiteral("取消"), QString(), QNGeneralButtonTypeNormal),
        QNGeneralButtonsModel::model(QStringLiteral("确认"), QString(), QNGeneralButtonTypeFilled),
    };
    m_buttonsView = new QNGeneralButtonsView(QRect(0, 0, int(UIScreen_PZ::width()), kFilterBottomHeight), 0, models,
                                             m_bottomView);
    m_buttonsView->setActionBlock([this](qint64 index, const QNGeneralButtonsModel &) {
        if (index == 0)
            hide();
        else
            confirm();
    });
}

void QNTimeFilterView::setDataSource(const QVariantList &dataSource)
{
    m_dataSource = dataSource;
    qDeleteAll(m_topView->findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
    m_models = QNTimeFilterModel::modelsFrom(dataSource);
    m_quickBtns.clear();
    const int n = int(m_models.size());
    if (n == 0)
        return;
    const double m = n <= 3 ? 31.5 : 27;
    const double g = n <= 3 ? 43.5 : 20;
    const double w = (UIScreen_PZ::width() - g * (n - 1) - 2 * m) / n;
    for (int i = 0; i < n; ++i) {
        QNGeneralButtonsViewButton *button = creatButtonWithTitle(m_models.at(i).title, 15, kStartTag + i);
        button->setParent(m_topView);
        button->setGeometry(QRectF(m + (g + w) * i, (kFilterTopHeight - kFilterQuickHeight) / 2.0, w,
                                   kFilterQuickHeight).toRect());
        button->show();
        m_quickBtns << button;
    }
}

QNGeneralButtonsViewButton *QNTimeFilterView::creatButtonWithTitle(const QString &title, double cornerRadius, int tag)
{
    auto *button = new QNGeneralButtonsViewButton;
    button->setTitle(title);
    QFont font = button->titleFont();
    font.setPixelSize(13);
    button->setTitleFont(font);
    button->setTitleColor(filterHex(QNTimeFilterStyle::kFilterTitleColor));
    button->setCornerRadius(cornerRadius);
    button->setBorderColor(filterHex(QNTimeFilterStyle::kFilterBorderColor));
    button->setBorderWidth(0.5);
    button->setProperty("tag", tag);
    connect(button, &QNButton::clicked, this, [this, button] { quickSelectedTime(button); });
    return button;
}

void QNTimeFilterView::setIsTiledStyle(bool tiled)
{
    m_tiled = tiled;
    m_tieldDatePicker->setVisible(tiled);
    m_qndatePicker->setVisible(!tiled);
}

void QNTimeFilterView::setTimePoint(bool timePoint)
{
    m_timePoint = timePoint;
    m_headerView->setVisible(!timePoint);
    layoutSheet();
}

void QNTimeFilterView::setSelectStartTime(bool start)
{
    m_selectStartTime = start;
    updateSelectedStatus(start);
    m_currentSelectBtn = start ? m_startTimeBtn : m_endTimeBtn;
}

void QNTimeFilterView::setLastEndTimeStr(const QString &text)
{
    m_lastEndTimeStr = text;
    if (!m_lastStartTimeStr.isEmpty()) {
        m_startTimeStr = m_lastStartTimeStr;
        m_startTimeBtn->setTitle(m_lastStartTimeStr);
    }
    if (!m_lastEndTimeStr.isEmpty()) {
        m_endTimeStr = m_lastEndTimeStr;
        m_endTimeBtn->setTitle(m_lastEndTimeStr);
    }
    highlightSelectedTimeButton();
}

QDate QNTimeFilterView::todayDate() const { return QNClock::now().toLocalTime().date(); }

QString QNTimeFilterView::wheelDate() const
{
    const QWidget *picker = m_tiled ? static_cast<QWidget *>(m_tieldDatePicker) : m_qndatePicker;
    return picker->property("dateStr").toString();
}

void QNTimeFilterView::selectTime(QNButton *button)
{
    if (!button)
        return;
    m_currentSelectBtn = button;
    updateSelectedStatus(button->property("tag").toInt() == kStartTag);
    dateChange();
}

void QNTimeFilterView::updateSelectedStatus(bool start)
{
    m_startTimeBtn->setSelected(start);
    m_endTimeBtn->setSelected(!start);
    filterFill(start ? m_statTimeLine : m_endTimeLine, filterMain());
    filterFill(start ? m_endTimeLine : m_statTimeLine, filterHex(QNTimeFilterStyle::kFilterLineColor));
}

void QNTimeFilterView::dateChange()
{
    const QString date = wheelDate();
    // The wheel has not settled on a date yet: nothing to take.
    if (date.isEmpty())
        return;
    if (m_timePoint) {
        m_startTimeStr = date;
        m_endTimeStr = date;
    } else if (m_currentSelectBtn) {
        m_currentSelectBtn->setTitle(date);
        if (m_currentSelectBtn == m_startTimeBtn)
            m_startTimeStr = date;
        else if (m_currentSelectBtn == m_endTimeBtn)
            m_endTimeStr = date;
    }
    if (maxTimeSpan > 0) {
        const QNTimeFilterRange range = m_timePoint ? QNTimeFilterRange{m_startTimeStr, QString()}
                                                    : QNTimeFilterRange{m_startTimeStr, m_endTimeStr};
        if (QNTimeFilterRules::spanDays(range, todayDate()) <= maxTimeSpan) {
            m_warningLabel->hide();
        } else {
            m_warningLabel->setText(QString::asprintf("每次筛选的最长时间段为%d天", maxTimeSpan));
            m_warningLabel->show();
        }
    }
    resetButtonsUnSelected();
}

void QNTimeFilterView::resetButtonsUnSelected()
{
    for (QNGeneralButtonsViewButton *button : std::as_const(m_quickBtns)) {
        button->setBorderColor(filterHex(QNTimeFilterStyle::kFilterBorderColor));
        button->setTitleColor(filterHex(QNTimeFilterStyle::kFilterTitleColor));
    }
}

void QNTimeFilterView::highlightSelectedTimeButton()
{
    resetButtonsUnSelected();
    if (m_lastStartTimeStr.isEmpty() || m_lastEndTimeStr.isEmpty())
        return;
    const int index = QNTimeFilterRules::matchingQuickIndex({m_lastStartTimeStr, m_lastEndTimeStr}, todayDate(),
                                                            int(m_quickBtns.size()));
    if (QNGeneralButtonsViewButton *button = m_quickBtns.value(index)) {
        button->setBorderColor(filterMain());
        button->setTitleColor(filterMain());
    }
}

void QNTimeFilterView::quickSelectedTime(QNGeneralButtonsViewButton *button)
{
    m_warningLabel->hide();
    const int index = button ? button->property("tag").toInt() - kStartTag : -1;
    if (index < 0 || index >= m_models.size())
        return;
    const QNTimeFilterRange range = QNTimeFilterRules::quickRange(m_models.at(index), todayDate(), canChooseToday);
    if (m_selectTimeBlock)
        m_selectTimeBlock(range.start, range.end);
    hide();
}

void QNTimeFilterView::timeExceptionHandle()
{
    if (m_startTimeStr.isEmpty() && m_endTimeStr.isEmpty())
        selectTime(m_currentSelectBtn);
    const QNTimeFilterRange range = QNTimeFilterRules::completed({m_startTimeStr, m_endTimeStr});
    m_startTimeStr = range.start;
    m_endTimeStr = range.end;
    m_startTimeBtn->setTitle(m_startTimeStr);
    m_endTimeBtn->setTitle(m_endTimeStr);
}

void QNTimeFilterView::confirm()
{
    timeExceptionHandle();
    const QDate today = todayDate();
    const QDate end = QNTimeFilterRules::date(m_endTimeStr);
    if (!canChooseTomorrow && end.isValid() && end > today) {
        QNSVP::showSVPWithType(2, QStringLiteral("请选择今日及之前的时间"), 2, true, {});
        return;
    }
    if (!canChooseToday && end.isValid() && end > today.addDays(-1)) {
        QNSVP::showSVPWithType(2, QStringLiteral("请选择昨日及之前的时间"), 2, true, {});
        return;
    }
    if (m_warningLabel->isVisibleTo(this))
        return;
    if (m_selectTimeBlock)
        m_selectTimeBlock(m_startTimeStr, m_endTimeStr);
    hide();
}

void QNTimeFilterView::layoutSheet()
{
    const int w = width() > 0 ? width() : int(UIScreen_PZ::width());
    int y = 0;
    m_topView->setGeometry(0, y, w, kFilterTopHeight);
    y += kFilterTopHeight;
    if (!m_timePoint) {
        m_headerView->setGeometry(0, y, w, kFilterHeaderHeight);
        const int half = w / 2;
        m_startTimeBtn->setGeometry(0, 0, half, kFilterHeaderHeight - 2);
        m_endTimeBtn->setGeometry(half, 0, w - half, kFilterHeaderHeight - 2);
        m_statTimeLine->setGeometry(20, kFilterHeaderHeight - 2, half - 40, 2);
        m_endTimeLine->setGeometry(half + 20, kFilterHeaderHeight - 2, w - half - 40, 2);
        y += kFilterHeaderHeight;
    }
    m_warningLabel->setGeometry(0, y, w, kFilterWarningHeight);
    y += kFilterWarningHeight;
    m_qndatePicker->setGeometry(0, y, w, kFilterPickerHeight);
    if (m_tieldDatePicker->geometry() != QRect(0, y, w, kFilterPickerHeight))
        m_tieldDatePicker->setGeometry(0, y, w, kFilterPickerHeight);
    y += kFilterPickerHeight;
    m_bottomView->setGeometry(0, y, w, kFilterBottomHeight);
    m_buttonsView->setGeometry(0, 0, w, kFilterBottomHeight);
    y += kFilterBottomHeight;
    const int top = m_shown ? height() - y : height() + int(UIScreen_PZ::height());
    m_popView->setGeometry(0, m_shown ? top : m_popView->y(), w, y);
}

void QNTimeFilterView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutSheet();
}

void QNTimeFilterView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QNTimeFilterStyle::backdropDimColor(int(m_backdropAlpha * 255)));
}

void QNTimeFilterView::mousePressEvent(QMouseEvent *event)
{
    // The backdrop swallows touches meant for the page below.
    event->accept();
}

void QNTimeFilterView::show()
{
    QWidget *page = QNCommonTool::getCurrentVC();
    QWidget *host = page;
    for (QWidget *w = page; w; w = w->parentWidget()) {
        if (qobject_cast<QNNavigationViewController *>(w)) {
            host = w;
            break;
        }
    }
    if (host) {
        setParent(host);
        setGeometry(host->rect());
    }
    m_backdropAlpha = 0.6;
    m_shown = false;
    m_popView->move(0, height() + int(UIScreen_PZ::height()));
    QWidget::show();
    raise();
    m_shown = true;
    layoutSheet();
    // Back to its place from a screen's height below, easing in and out.
    const QPoint target = m_popView->pos();
    const QPoint from(0, target.y() + int(UIScreen_PZ::height()));
    m_popView->move(from);
    slidePanel(from, target, 0.6, 0.6, {});
}

void QNTimeFilterView::hide()
{
    m_shown = false;
    // Down by a screen's height while the backdrop clears; then it is dimmed again for the next
    // showing and the sheet leaves.
    const QPoint from = m_popView->pos();
    const QPoint to(0, from.y() + int(UIScreen_PZ::height()));
    QPointer<QNTimeFilterView> self(this);
    slidePanel(from, to, m_backdropAlpha, 0, [self] {
        if (!self)
            return;
        self->m_backdropAlpha = 0.6;
        // Its owner keeps it for the next showing.
        self->QWidget::hide();
    });
}

void QNTimeFilterView::slidePanel(QPoint from, QPoint to, double fromAlpha, double toAlpha, std::function<void()> done)
{
    const QNLatestRequest::Ticket ticket = m_slideMotion.next();
    QPointer<QNTimeFilterView> self(this);
    PZViewAnimation::animate(
        this, kFilterSlideSeconds,
        [self, ticket, from, to, fromAlpha, toAlpha](double p) {
            if (!self || !ticket.isLatest())
                return;
            self->m_popView->move(0, int(std::lround(from.y() + (to.y() - from.y()) * p)));
            self->m_backdropAlpha = fromAlpha + (toAlpha - fromAlpha) * p;
            self->update();
        },
        [self, ticket, done = std::move(done)] {
            if (self && ticket.isLatest() && done)
                done();
        });
}

#include "moc_QNTimeFilterView.cpp"
