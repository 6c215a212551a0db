#include "ECGroupBuyShowInfoListViewModel.h"

#include "ECService.h"
#include "QNModelMapper.h"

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
