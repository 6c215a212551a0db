#include "ECBaseBankListViewModel.h"

#include "ECPagedListSupport.h"
#include "QNModelMapper.h"

#include <QJsonArray>
#include <QPointer>

ECBaseBankListViewModel::ECBaseBankListViewModel(QObject *parent) : QNBaseViewModel(parent) {}

std::shared_ptr<ECBaseBankModel> ECBaseBankListViewModel::bankAt(qsizetype row) const
{
    return ECPagedListSupport::rowAt<ECBaseBankModel>(*this, row);
}

void ECBaseBankListViewModel::loadDatas(bool, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    const QVariantMap params{{QStringLiteral("source"), 1},
                             {QStringLiteral("dicType"), 1},
                             {QStringLiteral("provinceParentCode"), 1},
                             {QStringLiteral("cityParentCode"), 1},
                             {QStringLiteral("bankParentCode"), 1}};
    ECPagedListSupport::postWithLumexorUrl(
        this, m_requests, QString::fromLatin1(kBankListApi), params,
        [this](const QJsonObject &data) {
            dataList().clear();
            for (const ECBaseBankModel &bank :
                 QNModelMapper::mapList<ECBaseBankModel>(data.value(QStringLiteral("dictList")).toArray()))
                dataList().append(std::make_shared<ECBaseBankModel>(bank));
            return false;
        },
        std::move(completeBlock), [self = QPointer<ECBaseBankListViewModel>(this), errorBlock = std::move(errorBlock)] {
            // A failed load shows no banks, not the ones of an earlier load.
            if (self)
                self->dataList().clear();
            if (errorBlock)
                errorBlock();
        });
}

#include "moc_ECBaseBankListViewModel.cpp"
