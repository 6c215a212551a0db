/*
 * Loads one prescription form's detail and prepares it for a table page with a button bar. An
 * answer must belong to the latest load and pass readableDetail before a member changes, so a
 * refused one leaves the earlier sections and form in place. Accepted rows are turned into cell
 * models and split into sections by sepdataBySpace, and the form itself replaces detailModel. Only
 * then does the success block run. The buttons are built on demand from detailModel, so there are
 * none before a load has succeeded.
 */
#include "ECPrescriptionDetailViewModel.h"

#include "ECService.h"
#include "PZToastPresenter.h"
#include "QNModelShape.h"
#include "QNRequestResponseRefactor.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

namespace {
const QString kPrescriptionDetailApi = QStringLiteral("VAVIrezorir.order.queryMedicalFormDetail");

// A value that is not an array gives no rows, and elements that are not objects are skipped, so
// the result can be shorter than the array.
QList<QNCommonCellModelPtr> ecPrescriptionRows(const QJsonValue &value)
{
    QList<QNCommonCellModelPtr> rows;
    for (const QJsonValue &element : value.toArray()) {
        if (element.isObject())
            rows.append(QNCommonCellModel::fromVariant(element.toObject().toVariantMap()));
    }
    return rows;
}
// The form is its number (its review is asked by it) and its rows, shown as written, key beside
// value; its state is not read here.
bool readableDetail(const QJsonObject &data)
{
    static const QNModelShape::Needs formNeeds{{QStringLiteral("id")},
                                               {QStringLiteral("medicalStatus")},
                                               {QStringLiteral("id"), QStringLiteral("medicalStatusName"), QStringLiteral("orderNo")}};
    static const QNModelShape::Needs rowNeeds{
        {QStringLiteral("keyvalueData.keyValues")},
        {},
        {QStringLiteral("keyvalueData.keyValues.key"), QStringLiteral("keyvalueData.keyValues.value"),
         QStringLiteral("keyvalueData.medicationKeyValue.key"), QStringLiteral("keyvalueData.medicationKeyValue.value")}};
    // toArray() would turn a wrongly typed list into an empty one without notice, so the types are
    // checked here: "keyValues" must be an array, though it may be empty, while
    // "medicationKeyValue" may also be missing or null.
    const QJsonObject rows = data.value(QStringLiteral("keyvalueData")).toObject();
    const auto listOrNone = [](const QJsonValue &value) { return value.isArray() || value.isUndefined() || value.isNull(); };
    return QNModelShape::readable<ECPrescriptionsModel>(data.value(QStringLiteral("data")), formNeeds)
           && QNModelShape::meets(data, rowNeeds) && rows.value(QStringLiteral("keyValues")).isArray()
           && listOrNone(rows.value(QStringLiteral("medicationKeyValue")));
}
} // namespace

ECPrescriptionDetailViewModel::ECPrescriptionDetailViewModel(QObject *parent) : QNBaseViewModel(parent)
{
    // The answer holds the patient's pictures and prescription: logs keep its length only.
    static const bool unlogged = (QNRequestResponseRefactor::keepAnswersOutOfLogs(kPrescriptionDetailApi), true);
    // The static's initialiser runs once per process, when the first view model is built, and so
    // before an instance can send a load.
    Q_UNUSED(unlogged);
}

void ECPrescriptionDetailViewModel::loadPrescriptionDetailSuccessBlock(SuccessBlock successBlock, ErrorBlock errorBlock)
{
    // Taken before the request goes out: a later load makes this ticket outdated, and the
    // overtaken answer then calls neither block.
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECPrescriptionDetailViewModel> self(this);
    ECService::postWithLumexorUrl(
        kPrescriptionDetailApi, requestVCName(), {{QStringLiteral("medicalNo"), ID}},
        [self, generation, successBlock, errorBlock](const QNResponse &response) {
            if (!self || !generation.isLatest())
                return;
            if (!response.data.isObject() || !readableDetail(response.data.toObject())) {
                const QString message = QStringLiteral("处方单详情数据有误，请稍后重试");
                PZToastPresenter::makeToastWithMessage(message);
                if (errorBlock)
                    errorBlock(message);
                return;
            }
            const QJsonObject data = response.data.toObject();
            const QJsonObject keyValueData = data.value(QStringLiteral("keyvalueData")).toObject();
            const QList<QNCommonCellModelPtr> medication = ecPrescriptionRows(keyValueData.value(QStringLiteral("medicationKeyValue")));
            const QList<QNCommonCellModelPtr> keyValues = ecPrescriptionRows(keyValueData.value(QStringLiteral("keyValues")));
            // sepdataBySpace only appends, so the old sections are cleared once, ahead of both
            // calls; without this a reload would show the rows twice.
            self->diskeyValues.clear();
            self->sepdataBySpace(keyValues);
            // Opened from an order the page is a plain viewer: no medication rows.
            if (!self->isFromOrder)
                self->sepdataBySpace(medication);
            self->detailModel = ECPrescriptionsModel::modelWithJson(data.value(QStringLiteral("data")));
            if (successBlock)
                successBlock();
        },
        [self, generation, errorBlock](const QNResponse &response, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (errorBlock)
                errorBlock(response.message);
        });
}

void ECPrescriptionDetailViewModel::sepdataBySpace(const QList<QNCommonCellModelPtr> &rows)
{
    bool first = true;
    for (const QNCommonCellModelPtr &row : rows) {
        // A null row is skipped before `first` is cleared, so the first real row still opens a
        // section and last() below has one to return.
        if (!row)
            continue;
        // Each list opens its own section: the form's rows and the medication rows never mix.
        if (first || row->upSpacing > 0)
            diskeyValues.append(QNCommonCellSection());
        first = false;
        // Rows with upSpacing 0, 0, 10, 0 give two sections of two rows each: the first row opens
        // one whatever its spacing, the third opens the next.
        diskeyValues.last().append(row);
    }
}

QList<QNGeneralButtonsModel> ECPrescriptionDetailViewModel::loadOpBtnsModel() const
{
    QList<QNGeneralButtonsModel> models;
    if (!detailModel)
        return models;
    const QList<ECOrderOpListModel> &operations = detailModel->operationList();
    for (qsizetype i = 0; i < operations.size(); ++i) {
        QNGeneralButtonsModel model;
        model.title = operations.at(i).name;
        // Three operations give the types 0, 0, 1, and a single operation gets 1. Button i stands
        // for operation i of the filtered operationList.
        model.generalButtonType = i == operations.size() - 1 ? 1 : 0;
        models.append(model);
    }
    return models;
}

#include "moc_ECPrescriptionDetailViewModel.cpp"
