#pragma once
// The banks a settlement account may name ("VAVIrezorir.communityGroupon.getBankList", the list
// under "dictList"), in the server's order, one load. Owned by its page; GUI thread; no widgets.

#include "QNBaseModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

struct ECBaseBankModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString value MEMBER value)

public:
    QString label;
    QString value;

    bool operator==(const ECBaseBankModel &) const = default;
};

class ECBaseBankListViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *kBankListApi = "VAVIrezorir.communityGroupon.getBankList";

    Q_INVOKABLE explicit ECBaseBankListViewModel(QObject *parent = nullptr);

    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
    std::shared_ptr<ECBaseBankModel> bankAt(qsizetype row) const;

private:
    QNLatestRequest m_requests;
};
