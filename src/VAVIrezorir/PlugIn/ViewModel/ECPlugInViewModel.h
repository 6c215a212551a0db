#pragma once
// The plug-in page's rows: a counter section ("待发货订单", "待处理售后" with the server's counts)
// for a user holding both rights, and the workbench entries the user's rights allow. The counts
// are asked again on every appearance; until the plug-in store is known the store is asked for
// instead. Main thread; owned by its page.

#include "QNBaseViewModel.h"
#include "QNBaseWorkbenchModel.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

// A counter row: the entry fields plus the count shown at its right ("-" until the first answer).
struct ECPlugInOrderCountModel : QNBaseWorkbenchModel
{
    QString subTitleStr = QStringLiteral("-");
};

using ECPlugInRowPtr = std::shared_ptr<ECPlugInOrderCountModel>;

class ECPlugInViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *DisposeOrderCountPath = "/ec/basicMsg/needDisposeOrderCount";
    static constexpr const char *OrderCode = "zoDud#work.order";
    static constexpr const char *RightsCode = "zoDud#work.rights";
    // Told for counts that cannot be read; the counts shown stay.
    static QString countsUnreadableText() { return QStringLiteral("数据加载失败，请稍后重试"); }
    static constexpr const char *StoreMissingToast = "门店信息获取失败";
    static constexpr const char *NoRightToast = "权限暂未开通";

    Q_INVOKABLE explicit ECPlugInViewModel(QObject *parent = nullptr);

    // Reads the permission text and the entry table (the bundle's "ECWorkbench_plist.pz", or
    // the entries given) into the entry section.
    void readDataList();
    void readDataListFrom(const QList<QNBaseWorkbenchModel> &entries);
    // The counts (or, without a store yet, the plug-in store); success only for a counts answer.
    void requestECPlugIndataSource(std::function<void()> success, std::function<void(const QString &)> error);
    void requestDisposeOrderCountSuccessBlock(std::function<void(const QJsonObject &)> success,
                                              std::function<void(const QString &)> error);
    void reloadOrderwithData(const QJsonObject &data);
    static QList<ECPlugInRowPtr> plugInOrderArr();
    // Whether the row may open now; when not, `refusal` gets the sentence that tells the user
    // why ("权限暂未开通", "门店信息获取失败"), which the page shows.
    bool isCanJumpWithModel(const ECPlugInOrderCountModel &row, QString *refusal = nullptr) const;

    const QString &jurisdictionKeys() const { return m_jurisdictionKeys; }
    void setJurisdictionKeys(const QString &keys) { m_jurisdictionKeys = keys; }
    // The sections: [entries] or [counters, entries].
    const QList<QList<ECPlugInRowPtr>> &sections() const { return m_sections; }

private:
    QString m_jurisdictionKeys;
    QList<QList<ECPlugInRowPtr>> m_sections;
};
