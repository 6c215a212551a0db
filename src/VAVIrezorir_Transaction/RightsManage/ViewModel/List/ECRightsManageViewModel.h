#pragma once
// The after-sale management page's definition: the status tabs, the kinds of case the user may
// see (a kind whose permission code is not one of the user's codes is left out), the current
// kind, the filter groups per kind and the last confirmed filter selection; and, per user,
// whether the near-one-year tip was closed. Loaded once per page from "ec/basicMsg/rightsFilter".
// Owned by its page; Widgets-free; main thread; the answer is dropped once this object is gone.

#include "ECOrderManageTypesModel.h"
#include "QNBaseViewModel.h"

#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>

class ECRightsManageViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *FilterPath = "ec/basicMsg/rightsFilter";
    // The most status tabs built, each a list page of its own.
    static constexpr qsizetype kMaxTabs = 50;
    // The kind whose tabs list exchanges.
    static constexpr qint64 kExchangeType = 2;

    Q_INVOKABLE explicit ECRightsManageViewModel(QObject *parent = nullptr);
    ~ECRightsManageViewModel() override;

    QList<ECOrderTypesItemModel> statusArray;
    QList<ECOrderTypesItemModel> typesArray;
    qint64 type = 1;
    QList<QVariantMap> associatedArray; // {"menu": kind value, "filters": ECOrderFiltrateTypeList}
    // The picks of the last confirmed filter sheet; none at first.
    std::optional<QList<ECOrderFiltrateTypeItemModelPtr>> selectedTypesArray;

    // Loads the definition; the success block's argument is always empty, the error block gets
    // the server's message. A definition that is no object fails with a message.
    void loadRightsFilterSuccessBlock(std::function<void(const QVariant &)> successBlock,
                                      std::function<void(const QString &message)> errorBlock);
    // Takes a loaded definition (the answer's data); false, changing nothing, for no object.
    bool applyDefinition(const QJsonValue &data);
    bool isLoaded() const { return m_loaded; }

    // None before the definition is loaded.
    std::optional<QStringList> getStatusTitleArray() const;
    std::optional<QStringList> getTypesTitleArray() const;
    // The first tab whose value reads as the same integer as `value` (absent: 0); 0 when none.
    int getSelectedIndexWithValue(const QVariant &value) const;
    void setTypeWithSelectedIndex(qsizetype index);
    // The filter groups of the current kind; none when no entry names it.
    std::optional<ECOrderFiltrateTypeList> getAssociatedTypesArray() const;
    bool isHasAssociatedTypesArray() const;

    static QString getSaveKey();
    static bool unShowNearOneTips();
    static void closeShowNearOneTips();

private:
    bool m_loaded = false;
};
