#pragma once
// View model of the manual route page: the route kind being built and its field rows, filled
// from the values last confirmed with "Go!" (stored under "key_imitateEntrance_<key>"), and
// the step that checks and stores them. Owned by its page; main thread.

#include "QNBaseViewModel.h"
#include "QNMWBImitateEntranceModel.h"

#include <QVariantMap>

#include <optional>

class QNMWBImitateEntranceViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    // Route kinds of the page.
    enum Type : quint64 { TypeVantor = 1, TypeOrigin = 2, TypePZMini = 3, TypeH5 = 4 };

    // The container's development server, shown for the first container route ever built.
    static constexpr const char *kDefaultVantorRealUrl = "http://127.0.0.1:8080";
    static constexpr const char *kVantorAppKeyPlaceholder = "imitateEntranceValue_placeholder";
    static constexpr const char *kRequiredMessage = "带*为必填项";
    static constexpr const char *kNotStoredMessage = "配置未能保存，请检查存储空间或数据目录权限";

    Q_INVOKABLE explicit QNMWBImitateEntranceViewModel(QObject *parent = nullptr);

    // "key_imitateEntrance_<key>".
    static QString storeKey(const QString &key);
    // The implType of the route item a kind hands back.
    static quint64 implTypeForType(quint64 type);

    quint64 type() const { return m_type; }
    void setType(quint64 type) { m_type = type; }

    QList<QNMWBImitateEntranceModelPtr> rows() const;

    // Rebuilds the rows of the current kind from the stored values; completes on the main loop.
    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;

    struct Confirmed
    {
        QString appKey;     // from "appId" or "targetKey"
        QString realUrl;    // from the kind's address row
        QVariantMap params; // every other row, empty text for an empty row
        bool stored = true; // false: the values hold for this run only (the settings file failed)
    };
    // Walks the rows: nullopt when a required row is empty (nothing stored). Otherwise stores
    // the kind and every row's value (an empty row removes its value) and answers the values.
    std::optional<Confirmed> confirm();

private:
    quint64 m_type = TypeVantor;
};
