#include "QNSelectReceiveAddressController.h"

#include "PZAnimationClock.h"
#include "QNCommonTool.h"
#include "QNGeneralButtonsModel.h"
#include "QNGeneralButtonsView.h"
#include "QNRegionStyle.h"
#include "QNSVP.h"

#include <QFont>
#include <QPainter>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QVariantAnimation>

namespace {
const QString kRegionSheetCancel = QStringLiteral("cancel");
const QString kRegionSheetSure = QStringLiteral("sure");
} // namespace

QNSelectReceiveAddressController::QNSelectReceiveAddressController(QWidget *parent) : QNBaseViewController(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    QWidget::hide();
}

QNSelectReceiveAddressController::~QNSelectReceiveAddressController()
{
    // The picker leaves the sheet when it finishes on its own; it is still ours.
    if (m_selectArea && m_selectArea->parent() != this)
        delete m_selectArea.data();
}

QNSelectAreaController *QNSelectReceiveAddressController::selectArea()
{
    if (!m_selectArea) {
        m_selectArea = new QNSelectAreaController(this);
        m_selectArea->hide();
        m_selectArea->setShowCountry(m_showCountry);
        m_selectArea->setAreasType(m_areasType);
        QPointer<QNSelectReceiveAddressController> self(this);
        m_selectArea->setSelectAreasClose([self](const QNSTAreaModel &) {
            if (!self)
                return;
            self->showSelectAresBlock();
            // A path the confirm refused (a country alone, the "全部" row) leaves the sheet open;
            // the picker takes itself out right after this call, so put it back then rather
            // than leave an open sheet with nothing to choose in.
            QMetaObject::invokeMethod(
                self.data(),
                [self] {
                    if (self && self->isVisible())
                        self->restorePicker();
                },
                Qt::QueuedConnection);
        });
        m_selectArea->setSelectAreasItemHandle([self](qint64 level, const QNAreaModel &area) {
            if (self && self->m_selectAreasItemHandle)
                self->m_selectAreasItemHandle(level, area);
        });
    }
    return m_selectArea;
}

void QNSelectReceiveAddressController::setShowCountry(bool on)
{
    m_showCountry = on;
    selectArea()->setShowCountry(on);
}

void QNSelectReceiveAddressController::setAreasType(quint64 type)
{
    m_areasType = type;
    selectArea()->setAreasType(type);
}

void QNSelectReceiveAddressController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    setAutoFillBackground(false);
    m_backgroundAlpha = 0;
    QWidget *window = QNCommonTool::keyWindow();
    const double screenHeight = window ? window->height() : 812;
    m_viewHeight = QNRegionStyle::kSheetHeightShare * screenHeight;

    m_backgroundButton = new QPushButton(this);
    m_backgroundButton->setFlat(true);
    m_backgroundButton->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    connect(m_backgroundButton, &QPushButton::clicked, this, [this] { close(); });

    QFont font;
    font.setPixelSize(QNRegionStyle::kButtonFontSize);
    QNGeneralButtonsModel cancel = QNGeneralButtonsModel::model(QStringLiteral("取消"), kRegionSheetCancel, 0);
    cancel.font = font;
    QNGeneralButtonsModel sure = QNGeneralButtonsModel::model(QStringLiteral("确定"), kRegionSheetSure, 1);
    sure.font = font;
    m_btnsView = QNGeneralButtonsView::buttonsViewWithFrame(QRect(), 0, {cancel, sure});
    m_btnsView->addSuperView(this);
    m_btnsView->setActionBlock([this](qint64, const QNGeneralButtonsModel &model) {
        if (model.operationType == kRegionSheetSure)
            showSelectAresBlock();
        else
            close();
    });
}

QRect QNSelectReceiveAddressController::barFrame(bool shown) const
{
    const int barHeight = int(m_btnsView ? m_btnsView->viewHeight() : 0);
    // Hidden, its bottom sits viewHeight − barHeight below the screen, under the picker.
    const int bottom = shown ? height() : height() + int(m_viewHeight) - barHeight;
    return QRect(0, bottom - barHeight, width(), barHeight);
}

void QNSelectReceiveAddressController::show(QWidget *)
{
    QWidget *window = QNCommonTool::keyWindow();
    if (!window)
        return;
    if (parentWidget() != window)
        setParent(window);
    setGeometry(window->rect());
    loadViewIfNeeded();
    QNSelectAreaController *picker = selectArea();
    if (picker->parentWidget() != this) {
        picker->setParent(this);
        picker->setGeometry(0, height(), width(), int(m_viewHeight - m_btnsView->viewHeight()));
    }
    m_backgroundButton->setGeometry(rect());
    QWidget::show();
    raise();
    picker->show();
    picker->raise();
    QWidget *barContainer = m_btnsView->parentWidget();
    barContainer->setGeometry(barFrame(false));
    barContainer->raise();
    const int barHeight = int(m_btnsView->viewHeight());
    animate(QNRegionStyle::kSheetDimAlpha,
            QRect(0, height() - int(m_viewHeight), width(), int(m_viewHeight) - barHeight), barFrame(true), {});
}

void QNSelectReceiveAddressController::restorePicker()
{
    QNSelectAreaController *picker = selectArea();
    if (picker->parentWidget() == this)
        return;
    picker->setParent(this);
    const int barHeight = int(m_btnsView ? m_btnsView->viewHeight() : 0);
    picker->setGeometry(0, height() - int(m_viewHeight), width(), int(m_viewHeight) - barHeight);
    picker->show();
    picker->raise();
    if (m_btnsView && m_btnsView->parentWidget())
        m_btnsView->parentWidget()->raise();
}

void QNSelectReceiveAddressController::close()
{
    if (!isVisible())
        return;
    QRect pickerFrame = m_selectArea ? m_selectArea->geometry() : QRect();
    pickerFrame.moveTop(height());
    QPointer<QNSelectReceiveAddressController> self(this);
    animate(0, pickerFrame, barFrame(false), [self] {
        if (self)
            self->QWidget::hide();
    });
}

void QNSelectReceiveAddressController::showSelectAresBlock()
{
    const QNSTAreaModel &path = selectArea()->stAreaModel();
    QString miss;
    if (!path.stprovinceModel)
        miss = QStringLiteral("请选择省");
    else if (!path.stcityModel)
        miss = QStringLiteral("请选择市");
    else if (!path.stdistrictModel && m_areasType != 3)
        miss = QStringLiteral("请选择区");
    if (!miss.isEmpty()) {
        QNSVP::showSVPWithType(2, miss, 2, true, {});
        return;
    }
    if (m_selectAreasClose)
        m_selectAreasClose(path);
    close();
}

void QNSelectReceiveAddressController::animate(double alpha, const QRect &pickerFrame, const QRect &bar,
                                               std::function<void()> done)
{
    const QNLatestRequest::Ticket motion = m_motionRequests.next();
    const int ms = PZAnimationClock::milliseconds(QNRegionStyle::kSheetMotionSeconds);
    QWidget *barContainer = m_btnsView ? m_btnsView->parentWidget() : nullptr;
    auto finish = [this, motion, alpha, pickerFrame, bar, barContainer, done = std::move(done)] {
        if (!motion.isLatest())
            return;
        m_backgroundAlpha = alpha;
        if (m_selectArea && m_selectArea->parentWidget() == this)
            m_selectArea->setGeometry(pickerFrame);
        if (barContainer)
            barContainer->setGeometry(bar);
        update();
        if (done)
            done();
    };
    if (ms <= 0) {
        finish();
        return;
    }
    auto *group = new QParallelAnimationGroup(this);
    if (m_selectArea && m_selectArea->parentWidget() == this) {
        auto *move = new QPropertyAnimation(m_selectArea.data(), "geometry");
        move->setDuration(ms);
        move->setEasingCurve(PZAnimationClock::easeInOut());
        move->setEndValue(pickerFrame);
        group->addAnimation(move);
    }
    if (barContainer) {
        auto *move = new QPropertyAnimation(barContainer, "geometry");
        move->setDuration(ms);
        move->setEasingCurve(PZAnimationClock::easeInOut());
        move->setEndValue(bar);
        group->addAnimation(move);
    }
    auto *fade = new QVariantAnimation();
    fade->setDuration(ms);
    fade->setEasingCurve(PZAnimationClock::easeInOut());
    fade->setStartValue(m_backgroundAlpha);
    fade->setEndValue(alpha);
    connect(fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_backgroundAlpha = value.toDouble();
        update();
    });
    group->addAnimation(fade);
    connect(group, &QAbstractAnimation::finished, this, finish);
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

void QNSelectReceiveAddressController::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QColor dim(Qt::black);
    dim.setAlphaF(m_backgroundAlpha);
    painter.fillRect(rect(), dim);
}

#include "moc_QNSelectReceiveAddressController.cpp"
