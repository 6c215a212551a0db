#pragma once
// The data of the sale-attributes page: loads a category's sale attributes, puts the ones the
// goods chose before first and restores their chosen values, adds and deletes the merchant's
// own attributes and values on the server, and collects the choice for the stock and prices
// page. `dataList()` holds one shared ECGSSpecificationsModel per row; the page toggles values'
// `isSelect` in place. One operation at a time (the page's loading view covers it). Owned by
// the page; main thread.

#include "ECChangeRequest.h"
#include "ECGSSpecificationsModel.h"
#include "ECGSSpecificationsValueModel.h"
#include "QNBaseViewModel.h"

#include <QJsonArray>
#include <QList>
#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>

class ECGSSpecificationsViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    using SuccessBlock = std::function<void()>;
    using ErrorBlock = std::function<void(const QString &message)>;

    using QNBaseViewModel::QNBaseViewModel;

    // The category whose attributes are edited; set by the page before loading.
    QString categoryId;
    // The page shows the input row for a new attribute instead of the add button.
    bool showInputAdd = false;
    // The attributes chosen before, each with only its chosen values; may be empty.
    QList<ECGSSpecificationsModel> curSpecifications;
    // Ids (numbers or numeric texts) of the attributes chosen before, in the stored order.
    QVariantList selectedSaleAttrIdList;
    // The attribute the request in flight concerns; cleared on success.
    ECGSSpecificationsModelPtr opSpecificationsModel;
    // The value a deletion in flight concerns; cleared on success.
    std::optional<ECGSSpecificationsValueModel> opSpecificationsValueModel;

    // The rows as attribute records, in display order.
    QList<ECGSSpecificationsModelPtr> attributes() const;
    ECGSSpecificationsModelPtr attributeAt(qsizetype row) const;

    void queryCategoryAttrInfoSuccessBlock(SuccessBlock successBlock, ErrorBlock errorBlock);
    void queryAddSpecifications(const QString &name, SuccessBlock successBlock, ErrorBlock errorBlock);
    void queryDeleteAttribute(const ECGSSpecificationsModelPtr &attribute, SuccessBlock successBlock,
                              ErrorBlock errorBlock);
    void queryAddSpecificationsValue(const QString &value, const ECGSSpecificationsModelPtr &attribute,
                                     SuccessBlock successBlock, ErrorBlock errorBlock);
    // The value is found in the attribute by its key.
    void queryDeleteAttrValue(const ECGSSpecificationsValueModel &value, const ECGSSpecificationsModelPtr &attribute,
                              SuccessBlock successBlock, ErrorBlock errorBlock);

    // The chosen attributes in display order, each a copy holding only its chosen values (in
    // list order); attributes with nothing chosen are left out.
    QList<ECGSSpecificationsModel> saveSpecifications() const;

    // Whether value `index` of `attribute` may be chosen: false when the choice would then give
    // more SKUs than one goods may have (ECGSDescartesSkuViewModel::kMaxSkuCount). Unchoosing,
    // and choosing within the cap, is always allowed.
    bool canSelectValue(const ECGSSpecificationsModelPtr &attribute, qsizetype index) const;
    // The toast for a refused choice.
    static QString tooManySkusMessage();

    // The load's ordering and restoring steps.
    void sortAttrIdList();
    void updateSelectSpecificationsValue();

    void specificationPageViewPvDot();
    void specificationPageAddSpecificationDot();

private:
    // Whether a change is found made in the category's attributes read again.
    using Judge = std::function<ECChangeRequest::Found(const QJsonArray &saleAttrList)>;
    // Sends one change of the attributes: `answered` takes the server's answer; a lost answer is
    // judged on the attributes read again, and `made` runs when they hold the change.
    void postChange(const QNChangeRoute &route, const QVariantMap &params,
                    std::function<void(const QNResponse &)> answered, Judge judge, SuccessBlock made,
                    ErrorBlock errorBlock);
    void rereadAttributes(const Judge &judge, ECChangeRequest::FoundBlock found);
    void setAttributes(const QList<ECGSSpecificationsModelPtr> &attributes);
};
