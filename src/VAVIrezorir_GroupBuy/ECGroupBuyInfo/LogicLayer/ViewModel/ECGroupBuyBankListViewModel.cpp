#include "ECGroupBuyBankListViewModel.h"

#include "ECService.h"
#include "QNModelMapper.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

ECGroupBuyBankListViewModel::ECGroupBuyBankListViewModel(QObject *parent) : QNBaseViewModel(parent) {}

void ECGroupBuyBankListViewModel::loadBankList(std::function<void()> completion)
{
    // The dictionary takes every parameter as the number 1.
    const QVariantMap params{{QStringLiteral("source"), 1},           {QStringLiteral("dicType"), 1},
                             {QStringLiteral("provinceParentCode"), 1}, {QStringLiteral("cityParentCode"), 1},
                             {QStringLiteral("bankParentCode"), 1}};
    QPointer<ECGroupBuyBankListViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(BankApi), requestVCName(), params,
        [self, completion](const QNResponse &response) {
            if (self) {
                QList<QNBaseModelPtr> banks;
                for (const QJsonValue &entry : response.data.toObject().value(QStringLiteral("dictList")).toArray())
                    if (entry.isObject())
                        banks.append(std::make_shared<ECGroupBuyBankListModel>(
                            QNModelMapper::map<ECGroupBuyBankListModel>(entry.toObject())));
                self->setDataList(banks);
            }
            if (completion)
                completion();
        },
        [self, completion](const QNResponse &, const PZNetworkError &) {
            if (self)
                self->setDataList({});
            if (completion)
                completion();
        });
}

ECGroupBuyBankListModelPtr ECGroupBuyBankListViewModel::bankAt(int row) const
{
    if (row < 0 || row >= dataList().size())
        return nullptr;
    return std::static_pointer_cast<ECGroupBuyBankListModel>(dataList().at(row));
}

#include "moc_ECGroupBuyBankListViewModel.cpp"
