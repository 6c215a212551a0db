#pragma once
// The my page's two groups of rows: the signed-in account and the business settings the user
// may reach, then "关于" and "清空缓存". Every condition is read again on each rebuild. It asks
// before clearing the cache and writes the size with the UI kit, hence its place in a UI folder.
// Owned by its page; main thread.

#include "AMAccountTVCCellModel.h"
#include "QNBaseViewModel.h"

#include <QList>
#include <QVariantMap>

#include <functional>
#include <memory>

class AMAccountViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    using Row = std::shared_ptr<AMAccountTVCCellModel>;
    using Section = QList<Row>;

    Q_INVOKABLE explicit AMAccountViewModel(QObject *parent = nullptr);

    // After every rebuild exactly two sections.
    const QList<Section> &sections() const { return m_sections; }
    std::function<void()> reloadTableViewBlock;
    Row clearCacheModel() const { return m_clearCacheModel; }

    void reloadDataList();
    Section businessSetEntersCellModelArray();
    Section configProFileCellModelArray();
    // The image caches' memory and disk parts together, as "0B", "12K", "1.5M".
    static QString getCache();
    // Asks "是否确认清除所有缓存"; on confirm clears the image caches and the cookies.
    void clearCacheAction();

    // An entry of the product module's answer: a map with "title" and "vcName", optionally
    // "subTitle" and "tapCellActionBlock" (a CTMediatorBlock, called with no value).
    static Row rowOfEntry(const QVariantMap &entry);

private:
    QList<Section> m_sections;
    Row m_clearCacheModel;
};
