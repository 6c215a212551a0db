#pragma once
// The guide's common-apps grid, five tiles to a row. Form 1 (the guide workbench's header): the
// guide's apps, then "全部", tiles 80 high below a blank band of 10. Form 2 (the apps tab): the
// guide's apps, then "添加应用", tiles 110 high; "添加应用" starts edit mode, where the tile
// goes, every app carries a close mark that removes it (never the last) and a press held for
// half a second drags a tile to another place. A tap on an app opens it through the workbench
// entry table. After every rebuild the grid's height is reported. Owns the shared common-apps
// view model (the apps tab takes it) and the entry table's view model. GUI thread; owned by its host.

#include "ECGuideCommonAppModel.h"
#include "QNBaseViewController.h"

#include <QList>
#include <QPoint>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class ECGuideAppJumpViewModel;
class ECGuideComAppCell;
class ECGuideCommonAppViewModel;
class QPushButton;
class QTimer;

class ECGuideComAppController : public QNBaseViewController
{
    Q_OBJECT
public:
    static constexpr int kColumns = 5;
    static constexpr int kLongPressMs = 500;
    using SelectBlock = std::function<void(const std::optional<ECGuideCommonAppInfoModel> &item, bool isLast)>;

    Q_INVOKABLE explicit ECGuideComAppController(QWidget *parent = nullptr);
    ~ECGuideComAppController() override;

    qint64 comAppViewType() const { return m_comAppViewType; }
    void setComAppViewType(qint64 type);
    double tileHeight() const { return m_itemH; }
    bool isEdit() const { return m_isEdit; }
    void setIsEdit(bool isEdit);

    void setComAppViewHeightBlock(std::function<void(double height)> block) { m_comAppViewHeightBlock = std::move(block); }
    void setDidSelectItemActionBlock(SelectBlock block) { m_didSelectItemActionBlock = std::move(block); }

    // Loads the guide's list; on success leaves edit mode, which rebuilds and reports the height.
    void requestUserAppInfo();
    // Rebuilds the tiles from the view model and reports the height.
    void reloadCollectionView();
    // Moves the tile at `from` to `to` (edit mode only) and gives the view model the new order.
    void moveItem(int from, int to);

    ECGuideCommonAppViewModel *viewModel();
    ECGuideAppJumpViewModel *jumpViewModel();

    const QList<ECGuideCommonAppInfoPtr> &dataSourceArr() const { return m_dataSourceArr; }
    // The tiles shown, as values and as widgets.
    QList<ECGuideCommonAppInfoModel> items() const;
    QList<QPushButton *> tiles() const;
    double contentHeight() const;
    // Whether a press held on a tile drags it (edit mode only).
    bool hasLongPress() const { return m_longPressArmed; }
    // A held press has picked a tile up.
    bool isDragging() const { return m_dragFrom >= 0; }
    // The blank band above the first row.
    int headerBand() const { return m_comAppViewType == 2 ? 0 : 10; }

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layoutTiles();
    QRect tileRect(int index) const;
    int indexAt(const QPoint &point) const;
    void tileTapped(int index);
    void markTapped(const ECGuideCommonAppInfoPtr &record, bool add);
    void cancelDrag();

    qint64 m_comAppViewType = 1;
    double m_itemH = 80;
    bool m_isEdit = false;
    bool m_longPressArmed = false;
    std::function<void(double)> m_comAppViewHeightBlock;
    SelectBlock m_didSelectItemActionBlock;
    QList<ECGuideCommonAppInfoPtr> m_dataSourceArr;
    QList<ECGuideComAppCell *> m_cells;
    std::unique_ptr<ECGuideCommonAppViewModel> m_viewModel;
    std::unique_ptr<ECGuideAppJumpViewModel> m_jumpViewModel;
    // The press that may become a drag.
    QTimer *m_pressTimer = nullptr;
    QPointer<ECGuideComAppCell> m_pressedCell;
    int m_dragFrom = -1;
    QPoint m_dragOffset;
};
