#pragma once
// The endless image carousel: a paging strip of one image per page, a page badge ("2/5") in
// the bottom-right corner, an optional automatic advance every 2 seconds, and callbacks for
// taps, page changes and loading items given as text. n items are shown as n + 2 positions
// (a copy of the last in front, a copy of the first behind); landing on a copy jumps without
// animation to the item it stands for.
//
// The strip's frame and page size are taken once, from the bounds at construction. GUI thread;
// the timer is the carousel's child and stops with it.

#include <QImage>
#include <QPointer>
#include <QRectF>
#include <QVariantList>
#include <QWidget>

#include <functional>

class QTimer;
class PZImageView;
class PZPagingCollectionView;
class PZIcycleImageCell;
class PZTagLabel;

class PZIcycleImageView : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool autoLoop READ autoLoop WRITE setAutoLoop)
public:
    using IndexBlock = std::function<void(int)>;
    using LoadImageBlock = std::function<void(PZImageView *imageView, const QString &text)>;

    static constexpr int loopIntervalMs = 2000;

    explicit PZIcycleImageView(const QRectF &frame = QRectF(), QWidget *parent = nullptr);
    PZIcycleImageView(const QRectF &frame, const QVariantList &dataArray, QWidget *parent = nullptr);
    ~PZIcycleImageView() override;

    // Items are QImage or QString values; others leave their page unchanged. The positions
    // change at once; reload, scroll to the first item and badge follow on the next loop turn.
    Q_INVOKABLE void updateWithDataArray(const QVariantList &dataArray);
    // Page 1 or more; above the total shows the total. An empty carousel hides the badge.
    void updatePageIndex(int pageIndex);

    // Turning it on starts the 2-second timer and steps once at once; turning it off stops it.
    bool autoLoop() const { return m_autoLoop; }
    void setAutoLoop(bool autoLoop);
    IndexBlock tapActionBlock() const { return m_tapActionBlock; }
    void setTapActionBlock(IndexBlock block) { m_tapActionBlock = std::move(block); }
    IndexBlock scrollActionBlock() const { return m_scrollActionBlock; }
    void setScrollActionBlock(IndexBlock block) { m_scrollActionBlock = std::move(block); }
    LoadImageBlock loadImageBlock() const { return m_loadImageBlock; }
    void setLoadImageBlock(LoadImageBlock block) { m_loadImageBlock = std::move(block); }

    PZTagLabel *pageIndexLabel() const { return m_pageIndexLabel; }
    QTimer *timer() const { return m_timer; }
    PZPagingCollectionView *contentCollection() const { return m_contentCollection; }
    // The n + 2 positions.
    QVariantList dataArray() const { return m_dataArray; }

    // The collection's answers.
    int numberOfItems() const { return int(m_dataArray.size()); }
    void cellForItem(PZIcycleImageCell *cell, int position);
    void didSelectItem(int position);
    void scrollViewDidEndDecelerating();

    QRectF frame() const { return m_frame; }

private:
    void loopTick();

    QVariantList m_dataArray;
    bool m_autoLoop = false;
    IndexBlock m_tapActionBlock;
    IndexBlock m_scrollActionBlock;
    LoadImageBlock m_loadImageBlock;
    PZTagLabel *m_pageIndexLabel = nullptr;
    QTimer *m_timer = nullptr;
    PZPagingCollectionView *m_contentCollection = nullptr;
    QRectF m_frame;
};
