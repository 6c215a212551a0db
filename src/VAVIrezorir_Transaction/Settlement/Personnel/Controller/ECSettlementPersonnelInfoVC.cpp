/*
 * Turns taps on personnel rows, and requests from the ID-card cells, into pickers or pages, and
 * turns their results into edits passed to reportEdit. Row taps are sorted by cell type, while
 * card requests arrive in operationCallback with a type string. No result is written to a row
 * here. The callbacks may run long after the tap, so each one checks a QPointer to this controller
 * before using it.
 */
#include "ECSettlementPersonnelInfoVC.h"

#include "ECSettlementAddIDCardViewController.h"
#include "ECSettlementIDCardInfoViewController.h"
#include "CTMediator_VAVIrezorir_Transaction.h"
#include "ECSettlementIDCardInfoModel.h"
#include "ECSettlementPersonnelInfoViewModel.h"
#include "ECSettlementSelectGuideViewController.h"
#include "QNFilterViewController.h"
#include "QNJumpVCViewModel.h"

#include <QPointer>

ECSettlementPersonnelInfoVC::ECSettlementPersonnelInfoVC(QWidget *parent)
    : ECSettlementBaseSubViewController(parent)
{
}

ECSettlementPersonnelInfoVC::~ECSettlementPersonnelInfoVC() = default;

ECSettlementBaseSubViewModel *ECSettlementPersonnelInfoVC::viewModel()
{
    return personnelViewModel();
}

ECSettlementPersonnelInfoViewModel *ECSettlementPersonnelInfoVC::personnelViewModel()
{
    return ensureViewModel<ECSettlementPersonnelInfoViewModel>();
}

void ECSettlementPersonnelInfoVC::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const std::shared_ptr<ECSettlementPersonnelInfoModel> row = personnelViewModel()->rowAt(indexPath.row);
    if (!row)
        return;
    // A copy: the next answer may rebuild the rows while a picker is open.
    const ECSettlementPersonnelInfoModel model = *row;
    switch (model.cellType) {
    case ECSettlementPersonnelInfoModel::GuideCell:
        handleClickSelectGuideActionWithModel(model);
        break;
    case ECSettlementPersonnelInfoModel::CustomerCell:
        handleClickSelectCustomerActionWithModel(model);
        break;
    case ECSettlementPersonnelInfoModel::DeliveryTypeCell:
        handleClickDeliveryInfoWithModel(model);
        break;
    // Rows of other types do nothing when tapped.
    default:
        break;
    }
}

void ECSettlementPersonnelInfoVC::handleClickSelectGuideActionWithModel(const ECSettlementPersonnelInfoModel &model)
{
    auto *picker = new ECSettlementSelectGuideViewController;
    // Set before the page is pushed, so the picker knows the current guide from the start; 0
    // stands for no guide.
    picker->guideViewModel()->selectedGuideWid = model.guideInfo ? model.guideInfo->guideWid() : 0;
    QPointer<ECSettlementPersonnelInfoVC> self(this);
    picker->didSelectGuideBlock = [self](const std::optional<ECSettlementGuideInfoModel> &guide) {
        // Choosing no guide is still an edit: it is reported as 0 in the same 64-bit type as a
        // real id, so the receiver handles one type.
        if (self)
            self->reportEdit(QStringLiteral("guide"), QVariant::fromValue(guide ? guide->guideWid() : qint64(0)));
    };
    QNJumpVCViewModel::pushPage(this, picker, true, QStringLiteral("ECSettlementSelectGuideViewController"));
}

void ECSettlementPersonnelInfoVC::handleClickSelectCustomerActionWithModel(const ECSettlementPersonnelInfoModel &model)
{
    QPointer<ECSettlementPersonnelInfoVC> self(this);
    // The current customer goes in as a copy, or as an invalid QVariant when the row has none.
    QVariantMap params = CTMediator_VAVIrezorir_Transaction::customerPickerParams(
        model.customerInfo ? QVariant::fromValue(*model.customerInfo) : QVariant(),
        QVariant::fromValue(model.sourceType));
    // The picker calls this with the customer (or nothing), the customer's guide and the scene.
    params.insert(QStringLiteral("didSelectGuideBlock"),
                  QVariant::fromValue(std::function<void(const QVariant &, const QVariant &, qint64)>(
                      [self](const QVariant &customer, const QVariant &, qint64 scene) {
                          if (!self)
                              return;
                          // Anything that does not convert to a customer, including an empty
                          // value, is reported as a "customer" edit without a value.
                          if (!customer.canConvert<ECSettlementSelectCustomerModel>()) {
                              self->reportEdit(QStringLiteral("customer"));
                              return;
                          }
                          ECSettlementSelectCustomerModel chosen = customer.value<ECSettlementSelectCustomerModel>();
                          // The scene the picker returns replaces the source type the customer
                          // arrived with. The customer's guide, the second argument, is not used,
                          // so choosing a customer sends no guide edit from here.
                          chosen.sourceType = scene;
                          self->reportEdit(QStringLiteral("customer"), QVariant::fromValue(chosen));
                      })));
    CTMediator_VAVIrezorir_Transaction::selectCustomer(this, &params);
}

void ECSettlementPersonnelInfoVC::handleClickDeliveryInfoWithModel(const ECSettlementPersonnelInfoModel &model)
{
    QVariantList names;
    for (const QString &name : model.deliveryNameList)
        names.append(name);
    // A name not in the list marks the first entry.
    const qint64 current = qMax<qint64>(0, model.deliveryNameList.indexOf(model.content));
    QPointer<ECSettlementPersonnelInfoVC> self(this);
    QNFilterViewController *sheet = QNFilterViewController::filterViewControllerWithSlideDirection(
        1, 1, true, QNEdgeInsets{}, names, current,
        [self](qint64 index, const QString &) {
            // The edit carries the position in the list, not the name, so the order of
            // deliveryNameList decides what a choice means.
            if (self)
                self->reportEdit(QStringLiteral("deliveryType"), QVariant::fromValue(index));
        },
        nullptr);
    sheet->show();
}

void ECSettlementPersonnelInfoVC::operationCallback(const QVariantMap &params)
{
    const QString type = params.value(QStringLiteral("type")).toString();
    QPointer<ECSettlementPersonnelInfoVC> self(this);
    // Both card pages get the same callback, so a switched card and a newly added one come back as
    // the same kind of edit.
    const ECSettlementIDCardHandBack handBack = [self](const QVariantMap &card) {
        if (self)
            self->reportEdit(QStringLiteral("kUpdateIDCardKey"), card);
    };
    if (type == QLatin1String("switchIDCardType")) {
        // A missing or unconvertible "model" yields a default-constructed row, and its idCardID is
        // what the page then opens with.
        const ECSettlementPersonnelInfoModel row = params.value(QStringLiteral("model")).value<ECSettlementPersonnelInfoModel>();
        ECSettlementIDCardInfoViewController::open(this, {row.idCardID, handBack});
    } else if (type == QLatin1String("addIDCardType")) {
        ECSettlementAddIDCardViewController::open(this, {handBack});
    }
}

#include "moc_ECSettlementPersonnelInfoVC.cpp"
