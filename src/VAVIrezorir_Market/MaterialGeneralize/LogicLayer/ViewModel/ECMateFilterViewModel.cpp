/*
 * Runs a filter panel with two sources of choices: sections of values and a paged list of
 * articles. Choices live as isChoosed marks on shared model objects, which taps flip.
 * formatFilterInfoListcompleteBlock turns the marks into m_queryFilterList, the applied filter,
 * and setDefaultSelectioncompleteBlock turns that filter back into marks. Fetched data is checked
 * for shape, then marked from the applied filter before it replaces or joins what is held, so a
 * reload does not lose an applied choice. Sections and articles have separate request counters, so
 * neither fetch makes the other stale.
 */
#include "ECMateFilterViewModel.h"

#include "ECService.h"
#include "QNJsonRead.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>

namespace {
// A chosen value joins the list once; an unchosen one leaves it, so of two values with the same
// text the later one decides.
void walkMultiple(QStringList &list, const QString &value, bool chosen)
{
    // Chosen A, chosen B, then unchosen A leaves only B; a repeated chosen A is listed once.
    if (chosen) {
        if (!list.contains(value))
            list.append(value);
    } else {
        list.removeAll(value);
    }
}

QStringList valueListOf(const QVariantMap &entry)
{
    // Reads back the QStringList stored by formatFilterInfoListcompleteBlock, and equally a plain
    // variant list, by turning each element into text. A missing key gives an empty list.
    const QVariant raw = entry.value(QStringLiteral("valueList"));
    QStringList texts;
    for (const QVariant &value : raw.toList())
        texts.append(value.toString());
    return texts;
}
} // namespace

ECMateFilterViewModel::ECMateFilterViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

QString ECMateFilterViewModel::getFilterRequestURL() const
{
    return QStringLiteral("VAVIrezorir.guide.queryActivityTypeAndTime");
}

void ECMateFilterViewModel::requestActivityTypeAndTimeWithpageType(qint64 pageType, SectionsBlock successBlock,
                                                                   MessageBlock errorBlock)
{
    // Taken before sending, so a second call made while this one is under way turns this answer
    // away without running either block.
    const QNLatestRequest::Ticket generation = m_sectionsRequests.next();
    QPointer<ECMateFilterViewModel> self(this);
    ECService::postWithLumexorUrl(
        getFilterRequestURL(), requestVCName(), {{QStringLiteral("pageType"), pageType}},
        [self, generation, successBlock, errorBlock](const QNResponse &response) {
            if (!self || !generation.isLatest())
                return;
            // A section is the field it filters (its name) and each value the one it sends; a
            // section without values offers none. Anything else is told and the panel stays.
            static const QNModelShape::Needs needs{
                {QStringLiteral("filterList.fieldName"), QStringLiteral("filterList.filterValueList.value")},
                {QStringLiteral("filterList.filterType"), QStringLiteral("filterList.isMultSelected")},
                {QStringLiteral("filterList.filterName"), QStringLiteral("filterList.filterValueList.name")}};
            const QJsonValue sections = response.data.toObject().value(QStringLiteral("filterList"));
            bool readable = QNJsonRead::absent(response.data)
                || (response.data.isObject() && QNModelShape::meets(response.data.toObject(), needs)
                    && QNModelShape::optionalRowsFit(sections, ECMateFilterItemModel::staticMetaObject));
            // The row check above is given the sections' own type, so the value list inside each
            // section is checked here. One unfit list turns down the whole answer, as readable
            // never goes back to true.
            for (const QJsonValue &section : sections.toArray()) {
                const QJsonValue values = section.toObject().value(QStringLiteral("filterValueList"));
                readable = readable
                    && QNModelShape::optionalRowsFit(values, ECMateFilterItemValueInfoModel::staticMetaObject);
            }
            if (!readable) {
                const QString told = QStringLiteral("筛选数据有误，请稍后重试");
                QNSVP::showSVPWithType(2, told, 2, true, nullptr);
                // The notice has already been shown, so the block gets an empty text rather than a
                // second message.
                if (errorBlock)
                    errorBlock(QString());
                return;
            }
            self->applyFilterData(response.data, successBlock);
        },
        [self, generation, errorBlock](const QNResponse &response, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (errorBlock)
                errorBlock(response.message);
        });
}

void ECMateFilterViewModel::applyFilterData(const QJsonValue &data, const SectionsBlock &successBlock)
{
    const ECMateFilterModelPtr model = ECMateFilterModel::modelWithJson(data);
    // The filter applied while the fetch was on its way is marked on what it brought.
    for (const ECMateFilterItemModelPtr &section : std::as_const(model->filterList)) {
        if (!section)
            continue;
        // With an applied entry of fieldName "f" and valueList ["1", "3"], a section "f" offering
        // 1, 2 and 3 gets 1 and 3 marked.
        const QStringList values = appliedValues(section->fieldName);
        for (const ECMateFilterItemValueInfoModelPtr &value : std::as_const(section->filterValueList)) {
            if (value && values.contains(value->value))
                value->isChoosed = true;
        }
    }
    // The block receives the same section objects that are kept here, so a tap on what the page
    // shows changes what isHaveFilterInfo and the formatting read later.
    m_filterItemInfoList = model->filterList;
    if (successBlock)
        successBlock(model->filterList);
}

void ECMateFilterViewModel::queryFeatureArticle(bool isRefresh, qint64 pageType, CompleteBlock completeBlock,
                                                ErrorBlock errorBlock)
{
    // The index follows from the rows held, not from a stored page number, so dataList must mirror
    // the articles fetched so far.
    const qint64 pageIndex = pageIndexAfter(isRefresh, dataList().size(), kFeatureArticlePageSize);
    const QVariantMap params{{QStringLiteral("pageIndex"), pageIndex},
                             {QStringLiteral("pageSize"), kFeatureArticlePageSize},
                             {QStringLiteral("pageType"), pageType}};
    const QNLatestRequest::Ticket generation = m_rowsRequests.next();
    QPointer<ECMateFilterViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(FeatureArticleApi), requestVCName(), params,
        [self, generation, isRefresh, completeBlock, errorBlock](const QNResponse &response) {
            if (!self || !generation.isLatest())
                return;
            // An article is the one it filters by (its id) with a plain name; a page without
            // articles is none. Anything else is told and the articles shown stay.
            static const QNModelShape::Needs needs{{QStringLiteral("pageList.id")},
                                                   {QStringLiteral("totalCount"), QStringLiteral("pageList.id")},
                                                   {QStringLiteral("pageList.name")}};
            const QJsonValue sent = response.data.toObject().value(QStringLiteral("pageList"));
            if (!(QNJsonRead::absent(response.data)
                  || (response.data.isObject() && QNModelShape::meets(response.data.toObject(), needs)
                      && QNModelShape::optionalRowsFit(sent, ECMateFilterCellValueInfoModel::staticMetaObject)))) {
                QNSVP::showSVPWithType(2, QStringLiteral("筛选数据有误，请稍后重试"), 2, true, nullptr);
                self->noteUnreadableAnswer();
                if (errorBlock)
                    errorBlock();
                return;
            }
            const ECMateFilterModelPtr model = ECMateFilterModel::modelWithJson(response.data);
            // The rows brought are marked by the filter list as it is now (applied while the
            // fetch was on its way, or before it).
            const QStringList applied = self->appliedValues(QString::fromLatin1(FeatureArticleFieldName));
            for (const ECMateFilterCellValueInfoModelPtr &row : std::as_const(model->pageList)) {
                if (row && applied.contains(row->valueText()))
                    row->isChoosed = true;
            }
            // Dropping the old rows only once the new page has been accepted keeps them after a
            // failed refresh. A next page is appended behind the rows held.
            if (isRefresh)
                self->m_filterCellInfoList.clear();
            self->m_filterCellInfoList.append(model->pageList);
            // The typed list is the one that gets formatted; dataList is rebuilt from it as base
            // pointers to the same objects. A mark set through one is therefore seen through the
            // other, and the size of dataList feeds the next page index.
            QList<QNBaseModelPtr> rows;
            rows.reserve(self->m_filterCellInfoList.size());
            for (const ECMateFilterCellValueInfoModelPtr &row : std::as_const(self->m_filterCellInfoList))
                rows.append(row);
            self->setDataList(rows);
            if (completeBlock)
                completeBlock(QNBaseViewModel::hasMorePages(self->m_filterCellInfoList.size(), model->totalCount));
        },
        [self, generation, errorBlock](const QNResponse &, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (errorBlock)
                errorBlock();
        });
}

QStringList ECMateFilterViewModel::appliedValues(const QString &fieldName) const
{
    QStringList values;
    // Without this, a section with no name would match an entry that lacks a fieldName, since both
    // read as empty text.
    if (fieldName.isEmpty())
        return values;
    for (const QVariantMap &entry : m_queryFilterList) {
        if (entry.value(QStringLiteral("fieldName")).toString() == fieldName)
            values.append(valueListOf(entry));
    }
    return values;
}

void ECMateFilterViewModel::collectionSectionModel(const ECMateFilterItemModelPtr &section,
                                                   const ECMateFilterItemValueInfoModelPtr &value,
                                                   ChoiceBlock completeBlock)
{
    if (section && value) {
        if (section->isMultSelected != 0) {
            value->isChoosed = !value->isChoosed;
        } else {
            // Read before the loop: the tapped value is one of those flipped.
            const QString tapped = value->value;
            // A single-choice section keeps at most one text chosen: with A marked, a tap on B
            // clears A and marks B, and a second tap on B leaves none. Matching goes by text, not
            // by object.
            for (const ECMateFilterItemValueInfoModelPtr &candidate : std::as_const(section->filterValueList)) {
                if (!candidate)
                    continue;
                candidate->isChoosed = candidate->value == tapped ? !candidate->isChoosed : false;
            }
        }
    }
    if (completeBlock)
        completeBlock(isHaveFilterInfo());
}

void ECMateFilterViewModel::collectionCellModel(const ECMateFilterCellValueInfoModelPtr &row, ChoiceBlock completeBlock)
{
    if (row)
        row->isChoosed = !row->isChoosed;
    if (completeBlock)
        completeBlock(isHaveFilterInfo());
}

bool ECMateFilterViewModel::isHaveFilterInfo() const
{
    // Reads the marks, not m_queryFilterList, so choices count before they are applied and stop
    // counting as soon as they are unmarked.
    for (const ECMateFilterItemModelPtr &section : m_filterItemInfoList) {
        if (!section)
            continue;
        for (const ECMateFilterItemValueInfoModelPtr &value : section->filterValueList) {
            if (value && value->isChoosed)
                return true;
        }
    }
    for (const ECMateFilterCellValueInfoModelPtr &row : m_filterCellInfoList) {
        if (row && row->isChoosed)
            return true;
    }
    return false;
}

void ECMateFilterViewModel::formatFilterInfoListcompleteBlock(DoneBlock completeBlock)
{
    // Rebuilt from nothing each time, so a field whose last value was unmarked drops out of the
    // filter.
    m_queryFilterList.clear();
    for (const ECMateFilterItemModelPtr &section : std::as_const(m_filterItemInfoList)) {
        if (!section)
            continue;
        QStringList values;
        for (const ECMateFilterItemValueInfoModelPtr &value : std::as_const(section->filterValueList)) {
            if (!value)
                continue;
            // Multiple choice gathers values in panel order. In single choice a later marked value
            // replaces an earlier one, so the list holds one text at most.
            if (section->isMultSelected != 0)
                walkMultiple(values, value->value, value->isChoosed);
            else if (value->isChoosed)
                values = QStringList{value->value};
        }
        // A section needs both a name and a choice to be included. For "f" with 1 and 3 marked,
        // the entry is fieldName "f" with valueList ["1", "3"].
        if (!section->fieldName.isEmpty() && !values.isEmpty())
            m_queryFilterList.append({{QStringLiteral("fieldName"), section->fieldName},
                                      {QStringLiteral("valueList"), values}});
    }
    // Articles become one more entry under a fixed field name, by which
    // setDefaultSelectioncompleteBlock tells them from sections.
    if (!m_filterCellInfoList.isEmpty()) {
        QStringList values;
        for (const ECMateFilterCellValueInfoModelPtr &row : std::as_const(m_filterCellInfoList)) {
            if (row)
                walkMultiple(values, row->valueText(), row->isChoosed);
        }
        if (!values.isEmpty())
            m_queryFilterList.append({{QStringLiteral("fieldName"), QString::fromLatin1(FeatureArticleFieldName)},
                                      {QStringLiteral("valueList"), values}});
    }
    if (completeBlock)
        completeBlock();
}

void ECMateFilterViewModel::setDefaultSelectioncompleteBlock(DoneBlock completeBlock)
{
    // Reverses the formatting. For a field the filter names, marks are set in both directions:
    // values in the entry become chosen and the field's other values unchosen. With ["1"] applied
    // and both 1 and 2 marked, 2 loses its mark.
    for (const QVariantMap &entry : std::as_const(m_queryFilterList)) {
        const QString fieldName = entry.value(QStringLiteral("fieldName")).toString();
        const QStringList values = valueListOf(entry);
        if (fieldName == QLatin1String(FeatureArticleFieldName)) {
            for (const ECMateFilterCellValueInfoModelPtr &row : std::as_const(m_filterCellInfoList)) {
                if (row)
                    row->isChoosed = values.contains(row->valueText());
            }
            continue;
        }
        // The loop does not stop at the first match, so sections that share a field name are all
        // updated.
        for (const ECMateFilterItemModelPtr &section : std::as_const(m_filterItemInfoList)) {
            if (!section || section->fieldName != fieldName)
                continue;
            for (const ECMateFilterItemValueInfoModelPtr &value : std::as_const(section->filterValueList)) {
                if (value)
                    value->isChoosed = values.contains(value->value);
            }
        }
    }
    if (completeBlock)
        completeBlock();
}

#include "moc_ECMateFilterViewModel.cpp"
