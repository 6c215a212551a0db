#pragma once
// A navigation bar's title turned into a row of tabs: one title per child page, the selected
// one bold and blue with a short blue line under it that slides to the tapped title, and a red
// count badge on each title ("99+" past 99). The row keeps its own frame: 44 high at the top of
// the bar, as wide as its type says. It expects one set of items for its life. A child of the
// navigation bar; GUI thread.

#include "QNPageNavcTitleModel.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QPropertyAnimation;
class QPushButton;

class QNPageNavcTitleView : public QWidget
{
    Q_OBJECT
public:
    using Items = QList<std::shared_ptr<QNPageNavcTitleModel>>;

    explicit QNPageNavcTitleView(QWidget *parent = nullptr);
    ~QNPageNavcTitleView() override;

    qint64 titleViewType() const { return m_titleViewType; }
    // 0: wide row; any other value: the compact 216-point row. Set before the items.
    void setTitleViewType(qint64 type);
    const Items &titleItems() const { return m_titleItems; }
    // Builds one tab per item and selects the first.
    void setTitleItems(const Items &items);
    std::function<void(qint64 index, const Items &items)> switchBlock;
    void setSwitchBlock(std::function<void(qint64 index, const Items &items)> block) { switchBlock = std::move(block); }

    const QList<QPushButton *> &titleBtns() const { return m_titleBtns; }
    QPushButton *selectedBtn() const { return m_selectedBtn; }
    QWidget *indicatorLine() const { return m_indicatorLine; }
    // The badge of tab `index`, or null.
    QLabel *badgeLabel(qint64 index) const;

    // The tabs' action.
    void menuSwitch(QPushButton *button);
    // Shows the tab's badge again from its item's current count; an unknown index is ignored.
    void reloadBadgeNumberWithIndex(qint64 index);
    // Ignores the frame asked for and applies the row's own.
    void setFrame(const QRect &frame);
    QRect rowFrame() const;

protected:
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void prepareUI();
    void renderBadgeLabel(QLabel *badge, qint64 count);
    QRectF titleLabelRect(const QPushButton *button) const;
    void keepFrame();

    qint64 m_titleViewType = 0;
    Items m_titleItems;
    QList<QPushButton *> m_titleBtns;
    QList<QLabel *> m_badges;
    QPushButton *m_selectedBtn = nullptr;
    QWidget *m_indicatorLine = nullptr;
    QPointer<QPropertyAnimation> m_slide;
    bool m_keepingFrame = false;
};
