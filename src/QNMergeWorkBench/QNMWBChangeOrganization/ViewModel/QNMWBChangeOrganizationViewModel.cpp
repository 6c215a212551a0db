#include "QNMWBChangeOrganizationViewModel.h"

#include "QNMWBService.h"
#include "QNModelShape.h"
#include "PZToastPresenter.h"

#include <QPointer>

namespace {
const char *const kOrgUnreadable = "组织数据有误，请稍后重试";

// The sections under `key`, each node with its id. The list absent or null is none (no
// sections, an empty page, no hits), and a node without a name reads with an empty one. A
// section of the tree is addressed by its type when it pages, so it carries one; a page or a
// search answer's section is its nodes, so it carries them (an empty list for none). A node
// tapped becomes the session's identity (vid, type, path), so those must be plain texts, never
// markup.
bool orgReadable(const QJsonValue &data, const QString &key)
{
    if (!data.isObject())
        return false;
    const QJsonValue sections = data.toObject().value(key);
    if (sections.isUndefined() || sections.isNull())
        return true;
    if (!sections.isArray())
        return false;
    for (const QJsonValue &section : sections.toArray()) {
        if (!section.isObject()
            || !QNModelShape::optionalRowsFit(section.toObject().value(QStringLiteral("vidInfoList")),
                                              QNMWBChangeOrganizationItemModel::staticMetaObject))
            return false;
    }
    const QString nodes = key + QStringLiteral(".vidInfoList.");
    const QString sectionNeed = key == QLatin1String("vidInfoTreeList") ? QStringLiteral(".vidType") : QStringLiteral(".vidInfoList");
    const QNModelShape::Needs needs{{key + sectionNeed, nodes + QStringLiteral("vid")},
                                    {},
                                    {nodes + QStringLiteral("vid"), nodes + QStringLiteral("vidType"),
                                     nodes + QStringLiteral("vidPath"), key + QStringLiteral(".vidType"),
                                     key + QStringLiteral(".scrollId")}};
    return QNModelShape::meets(data.toObject(), needs);
}
} // namespace

QNMWBChangeOrganizationSectionPtr QNMWBChangeOrganizationViewModel::sectionAt(int index) const
{
    if (index < 0 || index >= dataList().size())
        return nullptr;
    return std::static_pointer_cast<QNMWBChangeOrganizationSectionModel>(dataList().at(index));
}

bool QNMWBChangeOrganizationViewModel::isMoreForSection(int section) const
{
    const QNMWBChangeOrganizationSectionPtr model = sectionAt(section);
    return model && model->more;
}

QVariantMap QNMWBChangeOrganizationViewModel::nodeListParams(bool isHeader) const
{
    QVariantMap params{{QStringLiteral("pageSize"), kNodePageSize}};
    if (const QNMWBChangeOrganizationSectionPtr section = sectionAt(selectedSection)) {
        params.insert(QStringLiteral("selectVidType"), section->vidType);
        if (!isHeader)
            params.insert(QStringLiteral("scrollId"), section->scrollId);
    }
    return params;
}

void QNMWBChangeOrganizationViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    // The section is held by the request: an answer goes into the section it was asked for,
    // even when the user has opened another one meanwhile.
    const QNMWBChangeOrganizationSectionPtr addressed = sectionAt(selectedSection);
    QPointer<QNMWBChangeOrganizationViewModel> self(this);
    QNMWBService::postWithApiName(
        QString::fromLatin1(kNodeListApiName), requestVCName(), nodeListParams(isHeader),
        [self, addressed, isHeader, completeBlock, errorBlock](bool success, const PZNetworkResponseModel &response) {
            if (!self)
                return;
            if (!success) {
                self->noteUnreadableAnswer(response.error);
                if (errorBlock)
                    errorBlock();
                return;
            }
            // A tree it cannot read is told; the sections shown stay.
            if (!orgReadable(response.data, addressed ? QStringLiteral("vidInfoPageList")
                                                      : QStringLiteral("vidInfoTreeList"))) {
                PZToastPresenter::makeToastWithMessage(QString::fromUtf8(kOrgUnreadable));
                self->noteUnreadableAnswer();
                if (errorBlock)
                    errorBlock();
                return;
            }
            const QJsonObject data = response.data.toObject();
            if (!addressed) {
                const QList<QNMWBChangeOrganizationSectionPtr> sections =
                    QNMWBChangeOrganizationModel::sections(data, "vidInfoTreeList");
                QList<QNBaseModelPtr> rows;
                for (int i = 0; i < sections.size(); ++i) {
                    if (i > 0)
                        sections.at(i)->setIsFlow(true);
                    rows.append(sections.at(i));
                }
                self->setDataList(rows);
                if (completeBlock)
                    completeBlock(!sections.isEmpty() && sections.first()->more);
                return;
            }
            const QList<QNMWBChangeOrganizationSectionPtr> pages = QNMWBChangeOrganizationModel::sections(data, "vidInfoPageList");
            const QNMWBChangeOrganizationSectionPtr page = pages.value(0);
            addressed->count = page ? page->count : QString();
            addressed->scrollId = page ? page->scrollId : QString();
            addressed->more = page && page->more;
            if (isHeader)
                addressed->removeAllNodes();
            if (page)
                addressed->appendVidInfoList(page->vidInfoList());
            if (completeBlock)
                completeBlock(addressed->more);
        });
}

QNMWBChangeOrganizationItemPtr QNMWBChangeOrganizationSearchViewModel::nodeAt(int index) const
{
    if (index < 0 || index >= dataList().size())
        return nullptr;
    return std::static_pointer_cast<QNMWBChangeOrganizationItemModel>(dataList().at(index));
}

QVariantMap QNMWBChangeOrganizationSearchViewModel::searchParams(bool isHeader) const
{
    QVariantMap params{{QStringLiteral("vidName"), searchKey},
                       {QStringLiteral("pageSize"), QNMWBChangeOrganizationViewModel::kNodePageSize}};
    if (!isHeader)
        params.insert(QStringLiteral("scrollId"), scrollId);
    return params;
}

void QNMWBChangeOrganizationSearchViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    // Only the newest search is applied: an older keyword's answer arriving late would mix its
    // nodes and cursor into the newer list.
    const QNLatestRequest::Ticket ticket = m_searches.next();
    QPointer<QNMWBChangeOrganizationSearchViewModel> self(this);
    QNMWBService::postWithApiName(
        QString::fromLatin1(QNMWBChangeOrganizationViewModel::kNodeListApiName), requestVCName(), searchParams(isHeader),
        [self, ticket, isHeader, completeBlock, errorBlock](bool success, const PZNetworkResponseModel &response) {
            if (!self)
                return;
            if (!ticket.isLatest()) {
                // A newer search replaced this one: its rows are not shown, but a next page it was
                // loading must not leave the list's footer turning for ever.
                if (!isHeader && errorBlock)
                    errorBlock();
                return;
            }
            if (!success) {
                self->noteUnreadableAnswer(response.error);
                if (errorBlock)
                    errorBlock();
                return;
            }
            if (!orgReadable(response.data, QStringLiteral("searchVidInfoList"))) {
                PZToastPresenter::makeToastWithMessage(QString::fromUtf8(kOrgUnreadable));
                self->noteUnreadableAnswer();
                if (errorBlock)
                    errorBlock();
                return;
            }
            const QList<QNMWBChangeOrganizationSectionPtr> sections =
                QNMWBChangeOrganizationModel::sections(response.data.toObject(), "searchVidInfoList");
            if (isHeader)
                self->dataList().clear();
            const QNMWBChangeOrganizationSectionPtr found = sections.value(0);
            if (found) {
                for (const QNMWBChangeOrganizationItemPtr &node : found->vidInfoList()) {
                    node->searchKey = self->searchKey;
                    self->dataList().append(node);
                }
                self->scrollId = found->scrollId;
            }
            if (completeBlock)
                completeBlock(found && found->more);
        });
}

#include "moc_QNMWBChangeOrganizationViewModel.cpp"
