#include "ECSettlementDeliveryExtensionVC.h"

#include "CTMediator_VAVIrezorir_Transaction.h"
#include "ECExpressInfoViewController.h"
#include "ECOpenBillSettlementViewController.h"
#include "ECOBMoreLevelCustomFieldViewController.h"
#include "ECSelectExpressViewController.h"
#include "ECSelectPickPointViewController.h"
#include "ECSelectTimerView.h"
#include "ECSelectedAreaViewController.h"
#include "ECSettlementDeliveryExtensionViewModel.h"
#include "ECSettlementDistributionTimeController.h"
#include "ECSettlementSelectCustomerModel.h"
#include "QNAlertView.h"
#include "QNBaseViewController.h"
#include "QNClassRegistry.h"
#include "QNFilterViewController.h"
#include "QNLog.h"
#include "QNSVP.h"
#include "QNTableView.h"
#include "WBPhoto.h"
#include "WBPhotoPickerVC.h"

#include <QDateTime>
#include <QMetaProperty>
#include <QTimer>

namespace {

using DeCustomerBlock = std::function<void(const QVariant &, const QVariant &, qint64)>;

} // namespace

ECSettlementDeliveryExtensionVC::ECSettlementDeliveryExtensionVC(QWidget *parent)
    : ECSettlementBaseSubViewController(parent)
{
}

ECSettlementDeliveryExtensionVC::~ECSettlementDeliveryExtensionVC() = default;

ECSettlementBaseSubViewModel *ECSettlementDeliveryExtensionVC::viewModel() { return deliveryViewModel(); }

ECSettlementDeliveryExtensionViewModel *ECSettlementDeliveryExtensionVC::deliveryViewModel()
{
    auto *model = ensureViewModel<ECSettlementDeliveryExtensionViewModel>();
    if (!model->locationBlock) {
        QPointer<ECSettlementDeliveryExtensionVC> self(this);
        model->locationBlock = [self](const QString &lat, const QString &lng) {
            if (!self)
                return;
            self->latitude = lat;
            self->longitude = lng;
            // On the next turn: the position may arrive while the page is still handing its
            // answer to the modules.
            QTimer::singleShot(0, self, [self, lat, lng] {
                if (self)
                    self->reportEdit(QStringLiteral("getLocation"),
                                     QVariantMap{{QStringLiteral("latitude"), lat}, {QStringLiteral("longitude"), lng}});
            });
        };
    }
    return model;
}

WBPhotoPickerVC *ECSettlementDeliveryExtensionVC::pickerVC()
{
    if (!m_pickerVC)
        m_pickerVC = std::make_unique<WBPhotoPickerVC>();
    return m_pickerVC.get();
}

QVariant ECSettlementDeliveryExtensionVC::recordValue(const QVariant &record, const char *key)
{
    if (!record.isValid() || record.isNull())
        return QVariant();
    if (record.metaType() == QMetaType::fromType<QVariantMap>())
        return record.toMap().value(QString::fromLatin1(key));
    if (const QMetaObject *meta = record.metaType().metaObject()) {
        const int index = meta->indexOfProperty(key);
        if (index >= 0 && (record.metaType().flags() & QMetaType::IsGadget))
            return meta->property(index).readOnGadget(record.constData());
        if (index >= 0 && (record.metaType().flags() & QMetaType::PointerToQObject)) {
            if (QObject *object = record.value<QObject *>())
                return meta->property(index).read(object);
        }
    }
    return QVariant();
}

// ---------------------------------------------------------------------------------------------
// Cell messages and table taps

void ECSettlementDeliveryExtensionVC::operationCallback(const QVariantMap &params)
{
    const std::optional<ECSettlementDeliveryExtensionModel> sent =
        ECSettlementDeliveryExtensionModel::fromVariant(params.value(QStringLiteral("model")));
    if (!sent)
        return;
    // The module's own row, found again by identity: the cell's copy may predate a rebuild.
    const std::shared_ptr<ECSettlementDeliveryExtensionModel> row = deliveryViewModel()->rowMatching(*sent);
    if (!row)
        return;
    switch (row->cellType) {
    case ECSettlementDeliveryExtensionModel::AddressCell:
        handleClickSelectAddress();
        break;
    case ECSettlementDeliveryExtensionModel::AddAddressCell:
        handleClickAddAddress();
        break;
    case ECSettlementDeliveryExtensionModel::PickupPhoneCell:
        if (params.value(QStringLiteral("isTap")).toBool())
            handleSelectAreaZoneWithModel(*row);
        else if (params.contains(QStringLiteral("text")))
            reportEdit(QStringLiteral("pickUpMobile"), params.value(QStringLiteral("text")).toString());
        break;
    case ECSettlementDeliveryExtensionModel::PickupNameCell:
        if (params.contains(QStringLiteral("text")))
            reportEdit(QStringLiteral("pickUpName"), params.value(QStringLiteral("text")).toString());
        break;
    case ECSettlementDeliveryExtensionModel::CustomFieldCell:
        handleClickCustomFieldActionWithModel(*row, params);
        break;
    default:
        break;
    }
}

void ECSettlementDeliveryExtensionVC::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const auto rows = deliveryViewModel()->rows();
    if (indexPath.row < 0 || indexPath.row >= rows.size() || !rows.at(indexPath.row))
        return;
    switch (rows.at(indexPath.row)->cellType) {
    case ECSettlementDeliveryExtensionModel::DistributionTimeCell:
        handleClickDeliveryTimeActionWithIndexPath(indexPath);
        break;
    case ECSettlementDeliveryExtensionModel::PickupPointCell:
        handleClickPickupPointCellAction();
        break;
    default:
        break;
    }
}

void ECSettlementDeliveryExtensionVC::reloadRow(const std::shared_ptr<ECSettlementDeliveryExtensionModel> &row)
{
    const auto rows = deliveryViewModel()->rows();
    const qsizetype at = rows.indexOf(row);
    if (at < 0)
        return;
    // The visible cell takes the row again; nothing else moves.
    tableView()->reloadData();
}

// ---------------------------------------------------------------------------------------------
// Addresses

void ECSettlementDeliveryExtensionVC::handleClickSelectAddress()
{
    auto *sheet = new ECSelectExpressViewController;
    sheet->delegate = this;
    sheet->viewModel()->ecBizWid = deliveryViewModel()->customerWid;
    sheet->show();
}

void ECSettlementDeliveryExtensionVC::didSelectCellInfo(const ECSelectExpressModel &model)
{
    didSelectCellInfo(QVariant::fromValue(model));
}

void ECSettlementDeliveryExtensionVC::editDataInfo(const ECSelectExpressModel &model)
{
    editDataInfo(QVariant::fromValue(model));
}

void ECSettlementDeliveryExtensionVC::getAddressInfo(const ECExpressInfoModel &model)
{
    getAddressInfo(QVariant::fromValue(model));
}

void ECSettlementDeliveryExtensionVC::didSelectCellInfo(const QVariant &model)
{
    QVariant id = recordValue(model, "ID");
    if (!id.isValid() || id.toString().isEmpty())
        id = recordValue(model, "id");
    if (id.toString().isEmpty())
        return;
    reportEdit(QStringLiteral("address"), id.toString());
}

void ECSettlementDeliveryExtensionVC::editDataInfo(const QVariant &model)
{
    openAddressForm(1, model);
}

void ECSettlementDeliveryExtensionVC::addNewAddress()
{
    openAddressForm(0, QVariant());
}

void ECSettlementDeliveryExtensionVC::getAddressInfo(const QVariant &model)
{
    const QVariant id = recordValue(model, "addressId");
    if (id.toString().isEmpty())
        return;
    reportEdit(QStringLiteral("address"), id.toString());
}

void ECSettlementDeliveryExtensionVC::openAddressForm(int type, const QVariant &expressModel)
{
    ECExpressInfoViewController::Args args;
    args.type = type;
    args.delegate = this;
    args.customerId = deliveryViewModel()->customerWid;
    // An edit (1) starts from the address it was given.
    if (type == 1 && expressModel.metaType() == QMetaType::fromType<ECSelectExpressModel>())
        args.expressModel = expressModel.value<ECSelectExpressModel>();
    ECExpressInfoViewController::open(this, args);
}

void ECSettlementDeliveryExtensionVC::handleClickAddAddress()
{
    if (deliveryViewModel()->customerWid != 0) {
        addNewAddress();
        return;
    }
    QPointer<ECSettlementDeliveryExtensionVC> self(this);
    QNAlertView::ask(
        [self](int index) {
            if (self && index == 1)
                self->openCustomerPicker();
        },
        QString(), QStringLiteral("请先选择客户，再添加收货地址"), QStringLiteral("取消"), {QStringLiteral("确定")});
}

void ECSettlementDeliveryExtensionVC::openCustomerPicker()
{
    QPointer<ECSettlementDeliveryExtensionVC> self(this);
    QVariantMap params = CTMediator_VAVIrezorir_Transaction::customerPickerParams(std::nullopt, 0);
    params.insert(QStringLiteral("didSelectGuideBlock"),
                  QVariant::fromValue(DeCustomerBlock([self](const QVariant &customer, const QVariant &, qint64 source) {
                      if (!self || !customer.canConvert<ECSettlementSelectCustomerModel>())
                          return;
                      auto chosen = customer.value<ECSettlementSelectCustomerModel>();
                      chosen.sourceType = source;
                      self->reportEdit(QStringLiteral("customer"), QVariant::fromValue(chosen));
                  })));
    CTMediator_VAVIrezorir_Transaction::selectCustomer(this, &params);
}

// ---------------------------------------------------------------------------------------------
// Delivery time

void ECSettlementDeliveryExtensionVC::handleClickDeliveryTimeActionWithIndexPath(const QNIndexPath &indexPath)
{
    const auto rows = deliveryViewModel()->rows();
    if (indexPath.row < 0 || indexPath.row >= rows.size())
        return;
    const std::shared_ptr<ECSettlementDeliveryExtensionModel> row = rows.at(indexPath.row);
    const ECOBDeliveryTypeListModel &type = row->deliveryTypeModel;
    QPointer<ECSettlementDeliveryExtensionVC> self(this);
    if (type.deliveryDatetimeType == 1) {
        const qsizetype at = type.fixDateTimeList.indexOf(row->content);
        QVariantList titles;
        for (const QString &name : type.fixDateTimeList)
            titles.append(name);
        const QList<ECOBFixedDeliveryDatetimeResponseVoListModel> options = type.fixedDeliveryDatetimeResponseVoList();
        QNFilterViewController *sheet = QNFilterViewController::filterViewControllerWithSlideDirection(
            1, 1, at >= 0, QNEdgeInsets(), titles, at >= 0 ? at : 0,
            [self, row, options](qint64 index, const QString &title) {
                if (!self || index < 0 || index >= options.size())
                    return;
                row->content = title;
                self->reloadRow(row);
                self->reportEdit(QStringLiteral("deliveryDateTime"), QStringList{options.at(index).code});
            },
            nullptr);
        sheet->show();
        return;
    }
    auto *picker = new ECSettlementDistributionTimeController;
    picker->setTitlesForPickView(type.deliveryDatetimeType == 2 ? QStringList{QStringLiteral("月"), QStringLiteral("日")}
                                                                : QStringList());
    picker->setDataSource(type.deliveryDatetimeList);
    picker->configSelectedDate(row->selectedDate, row->selectedTime);
    const qint64 kind = type.deliveryDatetimeType;
    picker->didClickConfirmBlock = [self, row, kind](const QString &date, const QString &time) {
        if (!self || date.isEmpty() || time.isEmpty())
            return;
        row->selectedDate = date;
        row->selectedTime = time;
        row->content = ECSettlementDeliveryExtensionViewModel::deliveryTimeText(kind, date, time);
        self->reloadRow(row);
        self->reportEdit(QStringLiteral("deliveryDateTime"), QStringList{date, time});
    };
    picker->showFromParentVc(settlementPage());
}

// ---------------------------------------------------------------------------------------------
// Self-pickup

void ECSettlementDeliveryExtensionVC::handleClickPickupPointCellAction()
{
    auto *sheet = new ECSelectPickPointViewController;
    sheet->latitude = latitude;
    sheet->longitude = longitude;
    // Setting the site starts the sheet's first request.
    sheet->setSiteId(deliveryViewModel()->siteId);
    QPointer<ECSettlementDeliveryExtensionVC> self(this);
    sheet->pickPointBlock = [self](const ECSelectPickPointModel &site) {
        if (self)
            self->reportEdit(QStringLiteral("pickuppoint"),
                             QVariantMap{{QStringLiteral("siteId"), site.siteId}, {QStringLiteral("siteName"), site.siteName}});
    };
    sheet->show();
}

void ECSettlementDeliveryExtensionVC::handleSelectAreaZoneWithModel(const ECSettlementDeliveryExtensionModel &row)
{
    auto *zones = new ECSelectedAreaViewController;
    QPointer<ECSettlementDeliveryExtensionVC> self(this);
    zones->filterViewControllerdefaultAreaStr(row.areaZone, [self, row](const QString &displayName, const QString &) {
        if (!self)
            return;
        if (const auto own = self->deliveryViewModel()->rowMatching(row)) {
            own->areaZone = displayName;
            self->reloadRow(own);
        }
        self->reportEdit(QStringLiteral("pickUpMobileZone"), displayName);
    });
    zones->show();
}

// ---------------------------------------------------------------------------------------------
// Custom fields

void ECSettlementDeliveryExtensionVC::handleClickCustomFieldActionWithModel(const ECSettlementDeliveryExtensionModel &row,
                                                                           const QVariantMap &params)
{
    if (!row.customField)
        return;
    ECOBCustomFieldDeliveryModel field = *row.customField;
    const int kind = field.customFieldType;
    if ((kind >= ECOBCustomFieldDeliveryModel::KindText && kind <= ECOBCustomFieldDeliveryModel::KindEmail)
        || kind == ECOBCustomFieldDeliveryModel::KindTick) {
        // A message without a text (a tap beside a tick box) leaves the field as it is.
        if (!params.contains(QStringLiteral("text")))
            return;
        field.setValue(params.value(QStringLiteral("text")).toString());
        reportEdit(QStringLiteral("customField"), QVariant::fromValue(field));
        return;
    }
    switch (kind) {
    case ECOBCustomFieldDeliveryModel::KindImage:
        openImageSheet(field);
        break;
    case ECOBCustomFieldDeliveryModel::KindTime:
    case ECOBCustomFieldDeliveryModel::KindDate:
    case ECOBCustomFieldDeliveryModel::KindDateTime:
        openTimerForField(field);
        break;
    case ECOBCustomFieldDeliveryModel::KindSelect:
        openMoreLevelCustomField(field);
        break;
    default:
        break;
    }
}

void ECSettlementDeliveryExtensionVC::openImageSheet(const ECOBCustomFieldDeliveryModel &field)
{
    QPointer<ECSettlementDeliveryExtensionVC> self(this);
    QNAlertView::actionSheet(
        [self, field](int index, int) {
            if (!self || index <= 0)
                return;
            WBPhotoPickerVC *picker = self->pickerVC();
            picker->setPickerVCManagerType(index == 1 ? WBPhotoPickerVC::CameraPhoto : WBPhotoPickerVC::AlbumPhoto);
            picker->finishPickingMedia = [self, field](const QList<WBPhoto> &media) {
                if (!self)
                    return;
                const QImage image = media.isEmpty() ? QImage() : media.constFirst().originalImage;
                self->uploadImage(image, field);
            };
            picker->presentFrom(self->settlementPage());
        },
        QString(), QString(), QStringLiteral("取消"), QString(), {QStringLiteral("拍照"), QStringLiteral("从相册选取")});
}

void ECSettlementDeliveryExtensionVC::uploadImage(const QImage &image, const ECOBCustomFieldDeliveryModel &field)
{
    // The picker has done its work; a later image action makes a new one.
    if (m_pickerVC)
        m_pickerVC.release()->deleteLater();
    if (image.isNull()) {
        QNSVP::showSVPWithType(2, QStringLiteral("所选图片为空"), 2.0, true, nullptr);
        return;
    }
    QPointer<QNBaseViewController> page = qobject_cast<QNBaseViewController *>(settlementPage());
    if (page)
        page->showLoading();
    QPointer<ECSettlementDeliveryExtensionVC> self(this);
    deliveryViewModel()->requesetUploadImage(
        image,
        [self, page, field](const QString &url) {
            if (page)
                page->hideLoading();
            if (!self)
                return;
            ECOBCustomFieldDeliveryModel uploaded = field;
            uploaded.setValue(url);
            self->reportEdit(QStringLiteral("customField"), QVariant::fromValue(uploaded));
        },
        [page](const QString &message) {
            if (page)
                page->hideLoading();
            QNSVP::showSVPWithType(2, message, 2.0, true, nullptr);
        });
}

void ECSettlementDeliveryExtensionVC::openTimerForField(const ECOBCustomFieldDeliveryModel &field)
{
    ECSelectTimerView *timer = ECSelectTimerView::createInstance();
    if (!timer)
        return;
    const int kind = field.customFieldType;
    // The preselection goes in before the type, which applies it.
    timer->selectedTime = field.selectedTime;
    timer->setType(kind == ECOBCustomFieldDeliveryModel::KindTime ? 1 : kind == ECOBCustomFieldDeliveryModel::KindDate ? 2 : 3);
    QPointer<ECSettlementDeliveryExtensionVC> self(this);
    timer->didSelectedTime = [self, field, kind](const ECSelectTimerModel &chosen) {
        if (!self)
            return;
        ECOBCustomFieldDeliveryModel edited = field;
        if (kind == ECOBCustomFieldDeliveryModel::KindDate) {
            edited.setValue(QStringLiteral("%1-%2-%3").arg(chosen.year, chosen.month, chosen.day));
        } else if (kind == ECOBCustomFieldDeliveryModel::KindDateTime) {
            edited.setValue(chosen.selectedDate.toString(QStringLiteral("yyyy-MM-dd"))
                            + QStringLiteral(" %1:%2").arg(chosen.hour, chosen.minute));
        } else {
            edited.setValue(QStringLiteral("%1:%2").arg(chosen.hour, chosen.minute));
        }
        edited.selectedTime = chosen.outputTime;
        self->reportEdit(QStringLiteral("customField"), QVariant::fromValue(edited));
    };
    timer->show();
}

void ECSettlementDeliveryExtensionVC::openMoreLevelCustomField(const ECOBCustomFieldDeliveryModel &field)
{
    QVariantMap params = field.customOptionBaseInfo;
    params.insert(QStringLiteral("selectedCustomFields"), field.selectedCustomFields);
    params.insert(QStringLiteral("title"), field.name);
    QPointer<ECSettlementDeliveryExtensionVC> self(this);
    auto *popup = ECOBMoreLevelCustomFieldViewController::controllerWithParams(params, [self, field](const QVariantMap &d) {
        if (!self)
            return;
        // A close that hands back no text chose nothing.
        if (!d.contains(QStringLiteral("text")))
            return;
        ECOBCustomFieldDeliveryModel edited = field;
        edited.selectedCustomFields = d.value(QStringLiteral("selectedCustomFields")).toList();
        edited.setValue(d.value(QStringLiteral("text")).toString());
        self->reportEdit(QStringLiteral("customField"), QVariant::fromValue(edited));
    });
    if (popup)
        popup->showFromParentVc(settlementPage());
}

#include "moc_ECSettlementDeliveryExtensionVC.cpp"
