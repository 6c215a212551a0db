#pragma once
// Finds how a common app opens: the workbench entry table "ECWorkbench_plist.pz" (enciphered,
// read once per instance) maps privilege codes to a page to push or a mediator operation to call,
// with the parameters to hand over and an analytics id. Opening itself is the tile owner's
// (ECGuideAppJump). Main thread.

#include "QNBaseViewModel.h"
#include "QNBaseWorkbenchModel.h"

#include <QList>
#include <QVariantMap>

class ECGuideAppJumpViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *kUnsupportedToast = "当前版本暂不支持使用此功能，请更新后使用";

    Q_INVOKABLE explicit ECGuideAppJumpViewModel(QObject *parent = nullptr);

    QString dataSourcePlistName() const { return QStringLiteral("ECWorkbench_plist.pz"); }
    // The table's entries in table order; empty when the table is missing or unreadable.
    const QList<QNBaseWorkbenchModel> &entries() const { return m_entries; }
    // A table given directly (tests of the lookup rule).
    void setEntries(const QList<QNBaseWorkbenchModel> &entries) { m_entries = entries; }

    // The entry for `code` (the latest in the table that serves it as a whole token), or an
    // empty record; reports the entry's analytics tap, keeps its parameters and tells the user
    // when it cannot be opened.
    QNBaseWorkbenchModel jumpModelWithjurisdictionCode(const QString &code);
    bool isCanJumpWithModel(const QNBaseWorkbenchModel &model) const;
    // The parameters of the entry found last.
    QVariantMap &params() { return m_params; }

private:
    QList<QNBaseWorkbenchModel> m_entries;
    QVariantMap m_params;
};
