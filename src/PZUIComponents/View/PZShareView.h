#pragma once
// The share panel: share targets (an icon above a short title), four to a row, shown as the
// content of a bottom sheet titled "快去分享吧~" with a "取消" bar. The panel only reports the
// position of the chosen target (built-in targets first, then the caller's own), or -2 when
// the sheet is closed without a choice; the caller does the sharing. GUI thread; the sheet
// owns the panel.

#include <QAbstractButton>
#include <QImage>
#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

// One share target.
class PZShareItem
{
public:
    QString title;
    QImage image;

    static PZShareItem itemWithTitle(const QString &title, const QImage &image);
    // One item per built-in type 0..6 (微信, 朋友圈, 当面扫码, 复制链接, 海报分享, 多商品分享,
    // 保存图片), in the order given; other numbers are skipped.
    static QList<PZShareItem> itemsWithShareTypes(const QList<int> &shareTypes);
};

// One grid cell: the icon above the title; a tap reports the cell.
class PZShareItemCell : public QAbstractButton
{
    Q_OBJECT
public:
    PZShareItemCell(const PZShareItem &item, QWidget *parent);
    QImage image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
};

class PZShareView : public QWidget
{
    Q_OBJECT
public:
    using ActionBlock = std::function<void(int index)>;
    static constexpr int kCancelActionIndex = -2;

    PZShareView(const QList<int> &shareTypes, const QList<PZShareItem> &customShareTypes, ActionBlock actionBlock,
                QWidget *parent = nullptr);

    // Presents the panel in a bottom sheet over the top-most page. The block receives the
    // chosen position after the sheet has gone, or -2. Returns the panel (owned by the sheet).
    static PZShareView *sheetShareWithShareTypes(const QList<int> &shareTypes,
                                                 const QList<PZShareItem> &customShareTypes, ActionBlock actionBlock);

    QList<PZShareItemCell *> cells() const { return m_cells; }
    // The panel on screen, if any (tests and the page walk).
    static PZShareView *presented();

private:
    QList<PZShareItem> m_items;
    QList<PZShareItemCell *> m_cells;
    ActionBlock m_actionBlock;
};
