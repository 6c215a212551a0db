#pragma once
// The share panel: share targets (an icon above a short title), four to a row, shown as the
// content of a bottom sheet titled "快去分享吧~" with a "取消" bar. The panel only reports the
// position of the chosen target (built-in targets first, then the caller's own), or -2 when
// the sheet is closed without a choice; the caller does the sharing. GUI thread; the sheet
// owns the panel.

#include <QAbstractButton>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <functional>

class PZImageView;
class PZLabel;

// The built-in share targets; share types travel between modules as these integers.
enum class PZShareType : int { wechat = 0, timeline = 1, scan = 2, copyLink = 3, poster = 4, moreGoods = 5, saveImage = 6 };

// One share target.
class PZShareItem
{
public:
    QString title;
    QImage image; // null: no icon

    static PZShareItem itemWithTitle(const QString &title, const QImage &image);
    // One item per built-in type 0..6 (微信, 朋友圈, 当面扫码, 复制链接, 海报分享, 多商品分享,
    // 保存图片), in the order given; other numbers are skipped.
    static QList<PZShareItem> itemsWithShareTypes(const QList<int> &shareTypes);
};

// One grid cell: the icon above the title; a tap selects the cell.
class PZShareItemCell : public QAbstractButton
{
    Q_OBJECT
public:
    explicit PZShareItemCell(const QRectF &frame = QRectF(), QWidget *parent = nullptr);

    PZImageView *imageView() const { return m_imageView; }
    PZLabel *titleLabel() const { return m_titleLabel; }
    QImage image() const;

    using QAbstractButton::update;
    void update(const QImage &image, const QString &title);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PZImageView *m_imageView = nullptr;
    PZLabel *m_titleLabel = nullptr;
};

class PZShareView : public QWidget
{
    Q_OBJECT
public:
    using ActionBlock = std::function<void(int index)>;
    static constexpr int kCancelActionIndex = -2;

    // A panel without targets and without a grid.
    explicit PZShareView(const QRectF &frame = QRectF(), QWidget *parent = nullptr);
    // All seven built-in targets.
    PZShareView(const QRectF &frame, ActionBlock actionBlock);
    // An empty list offers all seven built-in targets.
    PZShareView(const QRectF &frame, const QList<int> &shareTypes, ActionBlock actionBlock);
    // The given built-in targets (an empty list stays empty), then the custom items.
    PZShareView(const QRectF &frame, const QList<int> &shareTypes, const QList<PZShareItem> &customShareTypes,
                ActionBlock actionBlock);

    ActionBlock actionBlock() const { return m_actionBlock; }
    void setActionBlock(ActionBlock actionBlock) { m_actionBlock = std::move(actionBlock); }
    // The grid; null until initUI() ran.
    QWidget *contentCollectionView() const { return m_contentCollectionView; }

    // Presents a panel in a bottom sheet over the top-most page. The block receives the
    // chosen position after the sheet has gone, or -2. Returns the panel (owned by the sheet).
    static PZShareView *sheetShareWithActionBlock(ActionBlock actionBlock);
    // An empty list offers all seven built-in targets.
    static PZShareView *sheetShareWithShareTypes(const QList<int> &shareTypes, ActionBlock actionBlock);
    // An empty list offers only the custom items.
    static PZShareView *sheetShareWithShareTypes(const QList<int> &shareTypes,
                                                 const QList<PZShareItem> &customShareTypes, ActionBlock actionBlock);

    QList<PZShareItemCell *> cells() const { return m_cells; }
    // The panel on screen, if any (tests and the page walk).
    static PZShareView *presented();

protected:
    // Sizes the panel for its targets and builds the grid.
    void initUI();

private:
    QList<PZShareItem> m_items;
    QList<PZShareItemCell *> m_cells;
    QWidget *m_contentCollectionView = nullptr;
    ActionBlock m_actionBlock;
};
