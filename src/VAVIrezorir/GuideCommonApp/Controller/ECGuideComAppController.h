#pragma once
// The guide's common-apps grid: the user's apps five to a row, followed by the tile "全部".
// requestUserAppInfo loads the apps and then reports the grid's content height; a tap on the
// "全部" tile is reported (no item, YES). GUI thread; owned by the view that shows it.

#include "ECGuideCommonAppModel.h"
#include "QNBaseViewController.h"
#include "QNLatestRequest.h"

#include <QList>

#include <functional>
#include <optional>

class QPushButton;

class ECGuideComAppController : public QNBaseViewController
{
    Q_OBJECT
public:
    static constexpr const char *QueryUserAppListApi = "VAVIrezorir.workbench.queryUserAppList";
    static constexpr int kColumns = 5;
    static constexpr int kMaxApps = 9;
    using SelectBlock = std::function<void(const std::optional<ECGuideCommonAppInfoModel> &item, bool isLast)>;

    Q_INVOKABLE explicit ECGuideComAppController(QWidget *parent = nullptr);
    ~ECGuideComAppController() override;

    // 1 the workbench kind (tiles 80 high), 2 the editing kind (110).
    qint64 comAppViewType() const { return m_comAppViewType; }
    void setComAppViewType(qint64 type);
    double tileHeight() const;

    void setComAppViewHeightBlock(std::function<void(double height)> block) { m_comAppViewHeightBlock = std::move(block); }
    void setDidSelectItemActionBlock(SelectBlock block) { m_didSelectItemActionBlock = std::move(block); }

    // Loads the user's apps and rebuilds the grid; reports the content height afterwards. A
    // failed load changes nothing and reports nothing.
    void requestUserAppInfo();

    // The tiles shown: the user's apps, then "全部".
    const QList<ECGuideCommonAppInfoModel> &items() const { return m_items; }
    QList<QPushButton *> tiles() const { return m_tiles; }
    double contentHeight() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void reloadGrid(const QList<ECGuideCommonAppInfoModel> &apps);
    void layoutTiles();
    void tileTapped(int index);

    qint64 m_comAppViewType = 1;
    std::function<void(double)> m_comAppViewHeightBlock;
    SelectBlock m_didSelectItemActionBlock;
    QList<ECGuideCommonAppInfoModel> m_items;
    QList<QPushButton *> m_tiles;
    QNLatestRequest m_requests;
};
