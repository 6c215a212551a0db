#include "ECGroupBuyBankListViewModel.h"

#include "ECService.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSVP.h"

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
            // A bank is its name and code, both handed back into the form that saves them; no list
            // is no banks. Anything else is told, with no bank to choose.
            static const QNModelShape::Needs needs{{QStringLiteral("dictList.label"), QStringLiteral("dictList.value")},
                                                   {},
                                                   {QStringLiteral("dictList.label"), QStringLiteral("dictList.value")}};
            if (self && !QNModelShape::readable<ECGroupBuyBankListDataModel>(response.data, needs)) {
                QNSVP::showSVPWithType(2, QStringLiteral("银行列表数据有误，请稍后重试"), 2, true, {});
                self->setDataList({});
                self->noteUnreadableAnswer();
            } else if (self) {
                QList<QNBaseModelPtr> banks;
                for (const ECGroupBuyBankListModel &bank : QNModelMapper::map<ECGroupBuyBankListDataModel>(response.data.toObject()).dictList)
                    banks.append(std::make_shared<ECGroupBuyBankListModel>(bank));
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
