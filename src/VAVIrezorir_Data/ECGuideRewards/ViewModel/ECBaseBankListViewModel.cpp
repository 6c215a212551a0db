#include "ECBaseBankListViewModel.h"

#include "ECPagedListSupport.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"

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
    // A bank chosen here is saved into the account by its code and shown by its name: a bank
    // without them, or with markup in them, would be saved as it came. No list is no bank.
    static const QNModelShape::Needs needs{{QStringLiteral("dictList.label"), QStringLiteral("dictList.value")},
                                           {},
                                           {QStringLiteral("dictList.label"), QStringLiteral("dictList.value")}};
    ECPagedListSupport::postSettledWithLumexorUrl(
        this, m_requests, QString::fromLatin1(kBankListApi), params,
        [this](const QJsonValue &data) -> std::optional<bool> {
            const QJsonValue banks = data.toObject().value(QStringLiteral("dictList"));
            if (!data.isObject() || !QNModelShape::meets(data.toObject(), needs)
                || (!banks.isUndefined() && !banks.isNull() && !QNModelShape::rowsFit(banks, ECBaseBankModel::staticMetaObject)))
                return std::nullopt;
            dataList().clear();
            for (const ECBaseBankModel &bank : QNModelMapper::mapList<ECBaseBankModel>(banks.toArray()))
                dataList().append(std::make_shared<ECBaseBankModel>(bank));
            return false;
        },
        QStringLiteral("银行列表数据有误，请稍后重试"),
        std::move(completeBlock), [self = QPointer<ECBaseBankListViewModel>(this), errorBlock = std::move(errorBlock)] {
            // A failed load shows no banks, not the ones of an earlier load.
            if (self)
                self->dataList().clear();
            if (errorBlock)
                errorBlock();
        });
}

#include "moc_ECBaseBankListViewModel.cpp"
