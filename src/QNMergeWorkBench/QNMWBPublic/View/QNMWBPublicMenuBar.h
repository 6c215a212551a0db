#pragma once
// A horizontal strip of tab chips, one per title, with one chip selected. Items are titles, or
// records whose title sits under `titleKey`. The look comes from overridable hooks, so a
// subclass restyles the bar by overriding them; hooks are read by setUp(), which the owner
// runs through init() right after construction (virtual calls reach the subclass only then).
// GUI thread; owns its chips.

#include "QNMWBPublicMenuBarModel.h"

#include <QList>
#include <QMargins>
#include <QPointer>
#include <QSize>
#include <QVariant>
#include <QWidget>

#include <functional>

class QLabel;
class QScrollArea;
class QNMWBPublicMenuBarCVCell;

// The bar's height; pages place their content below it.
inline constexpr double QNMWBPublicMenuBarHeight = 52;

class QNMWBPublicMenuBar : public QWidget
{
    Q_OBJECT
public:
    explicit QNMWBPublicMenuBar(QWidget *parent = nullptr);
    ~QNMWBPublicMenuBar() override;

    // Builds the bar from the hooks; call once after construction.
    void init();

    QVariantList dataList() const { return m_dataList; }
    void setDataList(const QVariantList &list);
    QString titleKey;
    std::function<void(int index, const QVariant &item)> selectedItemBlock;
    int selectedIndex() const { return m_selectedIndex; }

    // Pins the bar to its parent's left, right and top edges, 52 high.
    void makeConstraints();
    void reloadData();
    // Selects as a tap does, including the callback.
    void changeSelectedIndex(int index);
    QSize calcSizeWithTitle(const QString &title) const;

    const QList<QNMWBPublicMenuBarModel> &useList();
    QList<QNMWBPublicMenuBarCVCell *> cells() const { return m_cells; }
    QScrollArea *collectionView() const { return m_collectionView; }
    QWidget *lineView() const { return m_lineView; }

protected:
    virtual void setUp();
    virtual bool isNeedLine() const { return true; }
    virtual QMargins getCollectionViewEdges() const { return {14, 12, 14, 12}; }
    virtual QMargins getItemEdges() const { return {10, 7, 10, 7}; }
    virtual double getCollectionViewHeight() const { return 28; }
    virtual QString getCellClassName() const { return QStringLiteral("QNMWBPublicMenuBarCVCell"); }
    virtual QNMWBPublicMenuBarCVCell *getCellForIndexPath(int index);
    virtual void handleWithItemForIndexPath(int index, const QNMWBPublicMenuBarModel &model,
                                            QNMWBPublicMenuBarCVCell *cell);
    // Space between chips.
    double m_itemSpacing = 10;
    bool m_chipsTakeTaps = true;
    void resizeEvent(QResizeEvent *event) override;

private:
    void didSelectItem(int index);
    void layoutStrip();

    QVariantList m_dataList;
    QList<QNMWBPublicMenuBarModel> m_useList;
    bool m_useListBuilt = false;
    int m_selectedIndex = 0;
    QScrollArea *m_collectionView = nullptr;
    QWidget *m_strip = nullptr;
    QWidget *m_lineView = nullptr;
    QLabel *m_calcLabel = nullptr;
    QList<QNMWBPublicMenuBarCVCell *> m_cells;
};
