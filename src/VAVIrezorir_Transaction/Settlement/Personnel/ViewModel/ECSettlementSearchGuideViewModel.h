#pragma once
// The guide search's list: guides whose name contains the searched text, page by page, with
// nothing marked. Loads nothing before the first search. Owned by its page; main thread.

#include "ECSettlementSelectGuideViewModel.h"

#include <optional>

class ECSettlementSearchGuideViewModel : public ECSettlementSelectGuideViewModel
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECSettlementSearchGuideViewModel(QObject *parent = nullptr);

    // The name looked up; none before the first search.
    std::optional<QString> searchKey;

    QVariantMap requestParams(bool isHeader) const override;

protected:
    bool marksSelectedGuide() const override { return false; }
};
