#pragma once
// The grid of workbench entries: three square tiles per row (each a third of the screen
// wide), rebuilt whenever the data source is set. Entries the user may not open are left out
// when they push a page by class name, and shown dimmed otherwise. GUI thread.

#include "QNBaseWorkbenchModel.h"

#include <QMap>
#include <QWidget>

#include <functional>
#include <memory>

class QNWorkbenchFooterItem;

class QNWorkbenchFooterView : public QWidget
{
    Q_OBJECT
public:
    explicit QNWorkbenchFooterView(QWidget *parent = nullptr);

    QList<std::shared_ptr<QNBaseWorkbenchModel>> dataSource() const { return m_dataSource; }
    void setDataSource(const QList<std::shared_ptr<QNBaseWorkbenchModel>> &dataSource);
    std::function<void(const std::shared_ptr<QNBaseWorkbenchModel> &)> tapAction;

    // Tile index -> tile, for the tiles shown now.
    QMap<int, QNWorkbenchFooterItem *> allSubItems() const { return m_allSubItems; }
    // Width of the screen the tiles divide (the phone design width unless set).
    static void setScreenWidth(int width);
    static int tileSize();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    QList<std::shared_ptr<QNBaseWorkbenchModel>> m_dataSource;
    QMap<int, QNWorkbenchFooterItem *> m_allSubItems;
};
