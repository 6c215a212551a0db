#pragma once
// The detail page's horizontally paged container of child tabs: one tab fills it at a time,
// switching slides the new tab in from its side. Tabs are shown (and so loaded) only when first
// selected. The tabs are its child widgets; the detail page owns their lifetime and moves the one
// container from cell to cell. GUI thread.

#include <QList>
#include <QPointer>
#include <QWidget>

class QVariantAnimation;

class ECCustomerDetailPageContentView : public QWidget
{
    Q_OBJECT
public:
    explicit ECCustomerDetailPageContentView(const QRect &frame, const QList<QWidget *> &childVCs,
                                             QWidget *parent = nullptr);

    QList<QWidget *> childVCs() const;
    // Replaces the tabs (same objects may come again); the current index is kept when valid.
    void setChildVCs(const QList<QWidget *> &childVCs);
    int contentViewCurrentIndex() const { return m_currentIndex; }
    // Moves to the tab at `index` (sliding when animated); out-of-range indexes are ignored.
    void setContentViewCurrentIndex(int index, bool animated = false);
    bool isPaging() const;

Q_SIGNALS:
    // Sideways paging started towards `index`, and came to rest on it.
    void contentViewWillBeginPaging(int index);
    void contentViewDidEndPaging(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutPages(double shift);

    QList<QPointer<QWidget>> m_pages;
    int m_currentIndex = 0;
    int m_fromIndex = -1;
    QPointer<QVariantAnimation> m_animation;
};
