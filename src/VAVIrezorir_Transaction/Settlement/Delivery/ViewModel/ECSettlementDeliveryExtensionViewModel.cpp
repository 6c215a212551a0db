#include "ECSettlementDeliveryExtensionViewModel.h"

#include "QNNetworkService.h"
#include "QNScreen.h"
#include "QNStyleKit.h"
#include "QNTencentLBSManage.h"

#include <QFontMetricsF>
#include <QPointer>

namespace {
const QString kDeAddressCell = QStringLiteral("ECSettlementAddressDetailCell");
const QString kDeAddAddressCell = QStringLiteral("ECSettlementAddAddressCell");
const QString kDeTimeCell = QStringLiteral("ECSettlementDistributionTimeCell");
const QString kDePickupInfoCell = QStringLiteral("ECSettlementSelfPickupInfoCell");
const QString kDeCustomFieldCell = QStringLiteral("ECSettlementSingleCustomFieldCell");
const QString kDeInvalidAddressCell = QStringLiteral("ECSettlementInvaildAddreddInfoCell");
const QString kDePickupPointCell = QStringLiteral("ECSettlementPersonnelInfoCell");
constexpr double kDeRowHeight = 50;
constexpr double kDeInvalidRowHeight = 35;
} // namespace

ECSettlementDeliveryExtensionViewModel::ECSettlementDeliveryExtensionViewModel(QObject *parent)
    : ECSettlementBaseSubViewModel(parent)
{
}

ECSettlementDeliveryExtensionViewModel::~ECSettlementDeliveryExtensionViewModel() = default;

QList<std::shared_ptr<ECSettlementDeliveryExtensionModel>> ECSettlementDeliveryExtensionViewModel::rows() const
{
    QList<std::shared_ptr<ECSettlementDeliveryExtensionModel>> list;
    for (const QNBaseModelPtr &row : const_cast<ECSettlementDeliveryExtensionViewModel *>(this)->dataList())
        list.append(std::static_pointer_cast<ECSettlementDeliveryExtensionModel>(row));
    return list;
}

std::shared_ptr<ECSettlementDeliveryExtensionModel>
ECSettlementDeliveryExtensionViewModel::rowMatching(const ECSettlementDeliveryExtensionModel &row) const
{
    for (const auto &candidate : rows()) {
        if (!candidate || candidate->cellType != row.cellType)
            continue;
        if (row.cellType == ECSettlementDeliveryExtensionModel::CustomFieldCell
            && (!candidate->customField || !row.customField || candidate->customField->sort != row.customField->sort))
            continue;
        return candidate;
    }
    return nullptr;
}

std::shared_ptr<ECSettlementDeliveryExtensionModel>
ECSettlementDeliveryExtensionViewModel::newRow(qint64 cellType, const QString &cellClassName, double height)
{
    auto row = std::make_shared<ECSettlementDeliveryExtensionModel>();
    row->cellType = cellType;
    row->cellClassName = cellClassName;
    row->cellHeight = height;
    dataList().append(row);
    return row;
}

void ECSettlementDeliveryExtensionViewModel::configureOpenBillSettlementData(ECOBSettlementTotalModel *answer)
{
    if (!answer)
        return;
    ECOBSettlementTotalModel &model = *answer;
    siteId = model.confirmOrderBizInfo.selfPickUpSiteInfo.selfPickupSiteId;
    customerWid = model.buyerInfo.wid;
    const std::optional<ECOBDeliveryTypeListModel> &selected = model.selectedDeliveryType;
    const qint64 type = selected ? selected->deliveryType : 0;
    if (type == 1 || type == 2) {
        addAddressCellModel(model.receiverAddressList);
        if (model.confirmOrderBizInfo.deliverToAddress.has_value() && !*model.confirmOrderBizInfo.deliverToAddress)
            addInvalidAddressInfoCellModel();
        if (selected->deliveryDatetimeType != 0)
            addDistributionTimeCellModelWithDeliveryModel(*selected);
    } else if (type == 3) {
        if (model.selfPickUpInfo) {
            addSelfPickupLocationCellModel(model);
            addSelfPickupPhoneCellModel(*model.selfPickUpInfo);
            if (model.selfPickUpInfo->isShowSelfUserName)
                addSelfPickupNameCellModel(*model.selfPickUpInfo);
        }
        if (!hasLocation) {
            QPointer<ECSettlementDeliveryExtensionViewModel> self(this);
            getLocationsuccessBlock(
                [self] {
                    if (!self)
                        return;
                    self->hasLocation = true;
                    self->returnLocation();
                },
                nullptr);
        }
    }
    if (model.customFieldArray)
        addCustomFieldCellModel(*model.customFieldArray);
}

double ECSettlementDeliveryExtensionViewModel::addressRowHeight(const QString &fullAddress)
{
    const QFontMetricsF metrics(QNStyleKit::font(QNStyleKit::Family::AppDefault, 15, QNStyleKit::Pixels::Rounded,
                                                 QNStyleKit::boldWeight(false)));
    const double width = qMax(1.0, QNScreen::mainScreenWidth() - 57);
    const double textHeight =
        fullAddress.isEmpty() ? 0 : metrics.boundingRect(QRectF(0, 0, width, 1000), Qt::TextWordWrap, fullAddress).height();
    return 44 + textHeight + 15;
}

void ECSettlementDeliveryExtensionViewModel::addAddressCellModel(const QList<ECOBReceiverAddressListModel> &list)
{
    if (list.isEmpty()) {
        newRow(ECSettlementDeliveryExtensionModel::AddAddressCell, kDeAddAddressCell, kDeRowHeight);
        return;
    }
    const ECOBReceiverAddressListModel &address = list.constFirst();
    auto row = newRow(ECSettlementDeliveryExtensionModel::AddressCell, kDeAddressCell, 0);
    row->title = address.name;
    row->content = address.phone;
    row->fullAddress = address.fullAddress();
    row->cellHeight = addressRowHeight(row->fullAddress);
}

void ECSettlementDeliveryExtensionViewModel::addInvalidAddressInfoCellModel()
{
    auto row = newRow(ECSettlementDeliveryExtensionModel::InvalidAddressCell, kDeInvalidAddressCell, kDeInvalidRowHeight);
    row->content = QStringLiteral("不能配送到该地址，请重新选择");
}

QString ECSettlementDeliveryExtensionViewModel::deliveryTimeText(qint64 deliveryDatetimeType, const QString &date,
                                                                 const QString &time)
{
    if (deliveryDatetimeType == 2)
        return QStringLiteral("%1月%2日").arg(date, time);
    return QStringLiteral("%1 %2").arg(date, time);
}

void ECSettlementDeliveryExtensionViewModel::addDistributionTimeCellModelWithDeliveryModel(
    const ECOBDeliveryTypeListModel &deliveryType)
{
    auto row = newRow(ECSettlementDeliveryExtensionModel::DistributionTimeCell, kDeTimeCell, kDeRowHeight);
    row->isRequire = deliveryType.requiredCustomDatetime;
    row->deliveryTypeModel = deliveryType;
    const QStringList &chosen = deliveryType.selectedDatetimeList;
    if (deliveryType.deliveryDatetimeType == 1) {
        if (chosen.isEmpty())
            return;
        for (const auto &option : deliveryType.fixedDeliveryDatetimeResponseVoList()) {
            if (option.code == chosen.constFirst()) {
                row->content = option.name;
                return;
            }
        }
        return;
    }
    if (chosen.size() != 2)
        return;
    row->selectedDate = chosen.constFirst();
    row->selectedTime = chosen.constLast();
    row->content = deliveryTimeText(deliveryType.deliveryDatetimeType, row->selectedDate, row->selectedTime);
}

void ECSettlementDeliveryExtensionViewModel::addSelfPickupLocationCellModel(const ECOBSettlementTotalModel &answer)
{
    auto row = newRow(ECSettlementDeliveryExtensionModel::PickupPointCell, kDePickupPointCell, kDeRowHeight);
    row->title = QStringLiteral("自提点");
    row->content = answer.confirmOrderBizInfo.selfPickUpSiteInfo.selfPickupSiteName;
}

void ECSettlementDeliveryExtensionViewModel::addSelfPickupPhoneCellModel(const ECOBDeliverySelfPickUpVoModel &info)
{
    auto row = newRow(ECSettlementDeliveryExtensionModel::PickupPhoneCell, kDePickupInfoCell, kDeRowHeight);
    row->title = info.customSelfMobileName;
    row->content = info.adaptShowPhone;
    row->placeholder = QStringLiteral("请填写提货人手机号");
    row->hasRedDot = info.isMustShowMobile;
    row->areaZone = info.adaptShowZone;
}

void ECSettlementDeliveryExtensionViewModel::addSelfPickupNameCellModel(const ECOBDeliverySelfPickUpVoModel &info)
{
    auto row = newRow(ECSettlementDeliveryExtensionModel::PickupNameCell, kDePickupInfoCell, kDeRowHeight);
    row->title = info.customSelfUserName;
    row->content = info.customSelfUserValue;
    row->placeholder = QStringLiteral("请填写提货人姓名");
    row->hasRedDot = info.isMustSelfUserName;
}

void ECSettlementDeliveryExtensionViewModel::addCustomFieldCellModel(QList<ECOBCustomFieldDeliveryModel> &fields)
{
    for (qsizetype i = 0; i < fields.size(); ++i) {
        // The page puts an edited field back at this position, whatever the server numbered it.
        fields[i].sort = i;
        auto row = newRow(ECSettlementDeliveryExtensionModel::CustomFieldCell, kDeCustomFieldCell, kDeRowHeight);
        row->customField = std::make_shared<ECOBCustomFieldDeliveryModel>(fields.at(i));
    }
}

void ECSettlementDeliveryExtensionViewModel::getLocationsuccessBlock(Block successBlock, Block errorBlock)
{
    LBSManage = QNTencentLBSManage::manage();
    LBSManage->setRequestLevel(3);
    QPointer<ECSettlementDeliveryExtensionViewModel> self(this);
    LBSManage->startLoaction([self, successBlock, errorBlock](const QString &lat, const QString &lng) {
        if (!self)
            return;
        if (lat.isEmpty() || lng.isEmpty()) {
            if (errorBlock)
                errorBlock();
            return;
        }
        self->latitude = lat;
        self->longitude = lng;
        if (successBlock)
            successBlock();
    });
}

void ECSettlementDeliveryExtensionViewModel::returnLocation()
{
    if (!latitude.isEmpty() && !longitude.isEmpty() && locationBlock)
        locationBlock(latitude, longitude);
}

void ECSettlementDeliveryExtensionViewModel::requesetUploadImage(const QImage &image, UploadSuccessBlock successBlock,
                                                                 UploadErrorBlock errorBlock)
{
    QPointer<ECSettlementDeliveryExtensionViewModel> self(this);
    QNNetworkService::uploadFileWithFilePath(
        QString(), image, 0, 1, nullptr,
        [self, successBlock](const QString &url, const QVariant &) {
            if (self && successBlock)
                successBlock(url);
        },
        [self, errorBlock](const QString &message) {
            if (self && errorBlock)
                errorBlock(message);
        });
}

#include "moc_ECSettlementDeliveryExtensionViewModel.cpp"
