#include "ECExpressInfoViewController.h"

#include "ECSelectedAreaViewController.h"
#include "ECSettlementStyle.h"
#include "PZIphoneAdaptation.h"
#include "PZThemeManager.h"
#include "QNHandOffMap.h"
#include "QNNavigationViewController.h"
#include "QNPageOpen.h"
#include "QNSVP.h"
#include "QNSelectReceiveAddressController.h"

#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QScrollArea>

namespace {
constexpr int kExInfoBar = 60;
constexpr int kExInfoButtonHeight = 40;

void exInfoToast(const char *message)
{
    QNSVP::showSVPWithType(1, QString::fromUtf8(message), 2.0, true, nullptr);
}
} // namespace

ECExpressInfoViewController *ECExpressInfoViewController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECExpressInfoViewController>(from, args, animated);
}

ECExpressInfoViewController::Args ECExpressInfoViewController::fromVariantMap(const QVariantMap &params,
                                                                              QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("type", args.type);
    map.take("viewModel.customerId", args.customerId);
    QVariant delegate;
    if (map.take("delegate", delegate) && delegate.canConvert<QObject *>())
        args.delegate = delegate.value<QObject *>();
    QVariant express;
    if (map.take("viewModel.expressModel", express) && express.metaType() == QMetaType::fromType<ECSelectExpressModel>())
        args.expressModel = express.value<ECSelectExpressModel>();
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECExpressInfoViewController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECExpressInfoViewController::setArgs(const Args &args)
{
    type = args.type;
    delegate = args.delegate;
    viewModel()->customerId = args.customerId;
    if (args.expressModel)
        viewModel()->expressModel = *args.expressModel;
}

ECExpressInfoViewController::ECExpressInfoViewController(QWidget *parent) : QNBaseViewController(parent) {}

ECExpressInfoViewController::~ECExpressInfoViewController()
{
    if (m_selectArea && !m_selectArea->parent())
        delete m_selectArea;
}

ECExpressInfoViewModel *ECExpressInfoViewController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECExpressInfoViewModel>(this);
    return m_viewModel.get();
}

ECOBExpressItemView *ECExpressInfoViewController::expressItemView()
{
    if (!m_expressItemView) {
        m_expressItemView = new ECOBExpressItemView;
        m_expressItemView->delegate = this;
    }
    return m_expressItemView;
}

QNSelectReceiveAddressController *ECExpressInfoViewController::selectArea()
{
    if (!m_selectArea) {
        m_selectArea = new QNSelectReceiveAddressController(this);
        m_selectArea->setShowCountry(false);
        m_selectArea->setAreasType(1);
    }
    return m_selectArea;
}

void ECExpressInfoViewController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    QPointer<ECExpressInfoViewController> self(this);
    if (type != 0) {
        setWindowTitle(QStringLiteral("修改收货信息"));
        isChange = false;
        showLoading();
        viewModel()->queryAddressDetailInfo([self](bool success) {
            if (!self)
                return;
            self->hideLoading();
            if (success)
                self->expressItemView()->setData(self->viewModel()->detailModel);
        });
    } else {
        setWindowTitle(QStringLiteral("添加收货信息"));
    }
    viewModel()->getAllZonesWithCompleteBlock(nullptr);
    setUI();
    selectArea()->setSelectAreasClose([self](const QNSTAreaModel &area) {
        if (self)
            self->setAreaData(area);
    });
}

void ECExpressInfoViewController::setUI()
{
    namespace S = ECSettlementStyle;
    m_scrollView = new QScrollArea(this);
    m_scrollView->setObjectName(QStringLiteral("expressInfoScroll"));
    m_scrollView->setFrameShape(QFrame::NoFrame);
    m_scrollView->setWidgetResizable(false);
    m_scrollView->setWidget(expressItemView());
    m_bottomBar = new QWidget(this);
    m_bottomBar->setObjectName(QStringLiteral("expressInfoBottomBar"));
    m_bottomBar->setAutoFillBackground(true);
    S::setBackground(m_bottomBar, S::hex(S::kWhite));
    m_sureButton = new QPushButton(QStringLiteral("确认"), m_bottomBar);
    m_sureButton->setObjectName(QStringLiteral("expressInfoSure"));
    m_sureButton->setFont(S::systemFont(16));
    m_sureButton->setStyleSheet(QStringLiteral("QPushButton { border: none; border-radius: 20px; color: white; background: %1; }")
                                    .arg(PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one")).name()));
    connect(m_sureButton, &QPushButton::clicked, this, &ECExpressInfoViewController::sureBtnclick);
    placeViews();
    m_scrollView->show();
    m_bottomBar->show();
    m_sureButton->show();
    expressItemView()->show();
}

void ECExpressInfoViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    placeViews();
}

void ECExpressInfoViewController::placeViews()
{
    if (!m_scrollView)
        return;
    const int bar = kExInfoBar + (PZIphoneAdaptation::isIPhoneX() ? 34 : 0);
    const int w = width();
    m_scrollView->setGeometry(0, 0, w, std::max(0, height() - bar));
    expressItemView()->resize(w, ECOBExpressItemView::FormHeight);
    m_bottomBar->setGeometry(0, height() - bar, w, bar);
    m_sureButton->setGeometry(15, 10, std::max(0, w - 30), kExInfoButtonHeight);
}

void ECExpressInfoViewController::selectAddress()
{
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
    selectArea()->show(this);
}

void ECExpressInfoViewController::setAreaData(const QNSTAreaModel &area)
{
    isChange = true;
    stAreaModel = area;
    const QString province = area.stprovinceModel ? area.stprovinceModel->name : QString();
    const QString city = area.stcityModel ? area.stcityModel->name : QString();
    const QString district = area.stdistrictModel ? area.stdistrictModel->name : QString();
    const QString street = area.ststreedModel ? area.ststreedModel->name : QString();
    const QString streetPart = street.isEmpty() ? QString() : QStringLiteral("/%1").arg(street);
    expressItemView()->addressTextField()->setText(QStringLiteral("%1/%2/%3%4").arg(province, city, district, streetPart));
}

void ECExpressInfoViewController::selectAreaZone()
{
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
    QPointer<ECExpressInfoViewController> self(this);
    auto *picker = new ECSelectedAreaViewController;
    picker->filterViewControllerdefaultAreaStr(expressItemView()->areaZoneLabel()->text(),
                                               [self](const QString &displayName, const QString &) {
                                                   if (self)
                                                       self->expressItemView()->areaZoneLabel()->setText(displayName);
                                               });
    picker->show();
}

void ECExpressInfoViewController::sureBtnclick()
{
    if (m_saving)
        return;
    ECExpressInfoViewModel *vm = viewModel();
    // An edit without its loaded address would be saved as a new one.
    if (type == 1 && !vm->detailLoaded) {
        exInfoToast(NoDetailMessage);
        return;
    }
    ECOBExpressItemView *form = expressItemView();
    const QString number = form->phoneNumLabel()->text();
    const QString zoneText = form->areaZoneLabel()->text();
    const std::optional<QVariantMap> zone = vm->zoneEntry(zoneText);
    const QString phone = ECExpressInfoViewModel::phoneValue(
        zoneText, zone ? zone->value(QStringLiteral("zone")).toString() : QString(), number);
    if (!zone || !ECExpressInfoViewModel::phoneMatches(phone, zone->value(QStringLiteral("regexp")).toString())) {
        exInfoToast(PhoneMessage);
        return;
    }
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
    ECExpressDetailInfoModel record;
    record.name = form->nameLabel()->text();
    record.phone = phone;
    record.address = form->detailAddressTextField()->text();
    if (isChange) {
        const auto put = [](const std::optional<QNAreaModel> &area, QString &name, QString &code) {
            if (area) {
                name = area->name;
                code = area->areaCode;
            }
        };
        put(stAreaModel.stprovinceModel, record.provinceName, record.provinceCode);
        put(stAreaModel.stcityModel, record.cityName, record.cityCode);
        put(stAreaModel.stdistrictModel, record.countyName, record.countyCode);
        put(stAreaModel.ststreedModel, record.areaName, record.areaCode);
    } else {
        const ECExpressDetailInfoModel &loaded = vm->detailModel;
        record.provinceName = loaded.provinceName;
        record.cityName = loaded.cityName;
        record.countyName = loaded.countyName;
        record.areaName = loaded.areaName;
        record.provinceCode = loaded.provinceCode;
        record.cityCode = loaded.cityCode;
        record.countyCode = loaded.countyCode;
        record.areaCode = loaded.areaCode;
    }
    record.postalCode = form->postCodeTextField()->text();
    record.isDefault = vm->detailModel.isDefault;
    showLoading();
    m_saving = true;
    QPointer<ECExpressInfoViewController> self(this);
    vm->addAddress(record, [self](bool success) {
        if (!self)
            return;
        self->m_saving = false;
        self->hideLoading();
        if (success) {
            self->canBack();
            return;
        }
        // A refusal the server explained was shown by the network layer; an answer that only
        // says it did not save is told here.
        if (self->viewModel()->saveAnswered)
            exInfoToast(SaveFailedMessage);
    });
}

void ECExpressInfoViewController::canBack()
{
    ECExpressInfoModel info = viewModel()->infoModel;
    if (type == 1)
        info.addressId = viewModel()->expressModel.ID;
    viewModel()->infoModel = info;
    QObject *target = delegate.data();
    if (target && target->metaObject()->indexOfMethod("getAddressInfo(ECExpressInfoModel)") >= 0)
        QMetaObject::invokeMethod(target, "getAddressInfo", Qt::DirectConnection, Q_ARG(ECExpressInfoModel, info));
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this))
        nav->popViewControllerAnimated(true);
}

#include "moc_ECExpressInfoViewController.cpp"
