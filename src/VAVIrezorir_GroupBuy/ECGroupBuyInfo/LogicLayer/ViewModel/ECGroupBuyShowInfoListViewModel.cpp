#include "ECGroupBuyShowInfoListViewModel.h"

#include "ECService.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QJsonArray>

ECGroupBuyShowInfoListViewModel::ECGroupBuyShowInfoListViewModel(QObject *parent) : QNBaseViewModel(parent) {}

QList<QVariantMap> ECGroupBuyShowInfoListViewModel::getSectionDataSource() const
{
    return {{{QStringLiteral("title"), QStringLiteral("基本信息")}},
            {{QStringLiteral("title"), QStringLiteral("收款账户")}},
            {{QStringLiteral("title"), QStringLiteral("接龙设置")}}};
}

void ECGroupBuyShowInfoListViewModel::setAnswer(const QJsonObject &data)
{
    ECGroupBuyShowInfoListModel record = QNModelMapper::map<ECGroupBuyShowInfoListModel>(data);
    QList<QList<QNCommonCellModelPtr>> sections;
    for (const char *key : {"keyValues", "payInfo", "solitaireInfo"}) {
        QList<QNCommonCellModelPtr> rows;
        // A missing list, or one of another type, gives an empty section.
        for (const QJsonValue &element : data.value(QLatin1String(key)).toArray()) {
            if (!element.isObject())
                continue;
            auto row = std::make_shared<QNCommonCellModel>(QNModelMapper::map<QNCommonCellModel>(element.toObject()));
            row->margin_top = 15;
            row->setFontSize(15);
            rows.append(row);
        }
        sections.append(rows);
    }
    record.keyValues = sections.at(0);
    record.payInfo = sections.at(1);
    infoData = record;
    m_sections = sections;
}

void ECGroupBuyShowInfoListViewModel::loadGroupBuyInfoData(std::function<void()> completion)
{
    QPointer<ECGroupBuyShowInfoListViewModel> self(this);
    const QNLatestRequest::Ticket ticket = m_requests.next();
    ECService::postWithLumexorUrl(
        QString::fromLatin1(InfoApi), requestVCName(), QVariantMap(),
        [self, ticket, completion](const PZNetworkResponseModel &response) {
            if (!self || !ticket.isLatest())
                return;
            // Rows of another kind, or with markup in their words, are told; the rows shown
            // before stay. A missing list is an empty section and a row without its key or value
            // shows the empty text: the page only shows them.
            static const QNModelShape::Needs needs = [] {
                QNModelShape::Needs made;
                for (const char *list : {"keyValues", "payInfo", "solitaireInfo"})
                    made.plain << QString::fromLatin1(list) + QStringLiteral(".key")
                               << QString::fromLatin1(list) + QStringLiteral(".value");
                return made;
            }();
            bool readable = QNModelShape::readable<ECGroupBuyShowInfoListModel>(response.data, needs);
            for (const char *list : {"keyValues", "payInfo", "solitaireInfo"}) {
                const QJsonValue rows = response.data.toObject().value(QLatin1String(list));
                readable = readable && (rows.isUndefined() || rows.isNull() || QNModelShape::rowsFit(rows, QNCommonCellModel::staticMetaObject));
            }
            if (!readable) {
                QNSVP::showSVPWithType(2, QStringLiteral("社区信息数据有误，请稍后重试"), 2, true, {});
                if (completion)
                    completion();
                return;
            }
            self->setAnswer(response.data.toObject());
            if (completion)
                completion();
        },
        [self, ticket, completion](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (!self || !ticket.isLatest())
                return;
            if (completion)
                completion();
        });
}

#include "moc_ECGroupBuyShowInfoListViewModel.cpp"
