#pragma once
// The one-choice list pages open over themselves: a sort or status list that drops down from
// under the title bar with a check mark on the current choice, or an action list that slides up
// from the bottom, often ending in a "取消" row. It dims the page, reports the chosen row and its
// title and closes itself. An overlay inside the key window; a page may keep it and show it
// again (the choice starts from the last one). GUI thread.

#include "QNButton.h"
#include "QNTableView.h"

#include <QString>
#include <QVariantList>
#include <QWidget>

#include <functional>

class QVariantAnimation;

inline const QString QNFilterContentStringKey = QStringLiteral("QNFilterContentStringKey");
inline const QString QNFilterImageKey = QStringLiteral("QNFilterImageKey");

class QNFilterViewController : public QWidget, public QNTableViewDataSource, public QNTableViewDelegate
{
    Q_OBJECT
public:
    using SelectedBlock = std::function<void(qint64 index, const QString &title)>;
    using WillDisappearBlock = std::function<void()>;

    explicit QNFilterViewController(QWidget *parent = nullptr);
    ~QNFilterViewController() override;

    // Direction 0 drops down from the top of the dimmed area, 1 slides up from its bottom. Show
    // type 0: left title with a check mark; 1: centred title, the chosen one coloured; 2: image and
    // text (entries are maps with QNFilterContentStringKey and QNFilterImageKey). An initial
    // position outside the list gives 0.
    static QNFilterViewController *filterViewControllerWithSlideDirection(
        qint64 slideDirection, qint64 slideShowType, bool isNeedSelectedStates, const QNEdgeInsets &edgeInsets,
        const QVariantList &dataList, qint64 defaultSelectedIndex, SelectedBlock didSelectedBlock,
        WillDisappearBlock filterWillDisappearBlock);
    static QNFilterViewController *filterViewControllerWithSlideDirection(qint64 slideDirection, const QNEdgeInsets &edgeInsets,
                                                                          const QVariantList &dataList,
                                                                          qint64 defaultSelectedIndex,
                                                                          SelectedBlock didSelectedBlock);

    qint64 slideDirection() const { return m_slideDirection; }
    qint64 showType() const { return m_showType; }
    bool isNeedSelectedStates() const { return m_isNeedSelectedStates; }
    bool enableTableViewScroll() const { return m_enableTableViewScroll; }
    void setEnableTableViewScroll(bool enable) { m_enableTableViewScroll = enable; }
    QNEdgeInsets insets() const { return m_insets; }
    QVariantList dataList() const { return m_dataList; }
    qint64 selectedIndex() const { return m_selectedIndex; }
    // A position outside the list is ignored; the same position changes nothing.
    void setSelectedIndex(qint64 selectedIndex);
    QString selectedTitle() const { return m_selectedTitle; }

    void setDidSelectedBlock(SelectedBlock block) { m_didSelectedBlock = std::move(block); }
    void setFilterWillDisappear(WillDisappearBlock block) { m_filterWillDisappear = std::move(block); }
    void setFilterDidDismissCompletion(SelectedBlock block) { m_filterDidDismissCompletion = std::move(block); }

    QWidget *contentView() const { return m_contentView; }
    QNTableView *tableView() const { return m_tableView; }
    // The list's height (its full height once shown, 0 while a top list is closed).
    double tableViewHeightConstant() const { return m_heightConstant; }
    bool isDismissing() const { return m_dismissing; }
    // True while the list drops, slides or closes.
    bool isAnimating() const;

    void show();
    void dismiss();

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void viewDidLoad();
    void viewWillAppear();
    void viewWillDisappear(std::function<void()> finished);
    void layoutList();
    void animate(double fromHeight, double toHeight, double fromOffset, double toOffset, std::function<void()> finished);
    double fullListHeight() const;
    QString titleOf(qint64 index) const;

    qint64 m_slideDirection = 0;
    qint64 m_showType = 0;
    bool m_isNeedSelectedStates = true;
    bool m_enableTableViewScroll = false;
    bool m_scrollEnabled = true;
    QNEdgeInsets m_insets;
    QVariantList m_dataList;
    qint64 m_selectedIndex = 0;
    QString m_selectedTitle;
    SelectedBlock m_didSelectedBlock;
    WillDisappearBlock m_filterWillDisappear;
    SelectedBlock m_filterDidDismissCompletion;

    QWidget *m_contentView = nullptr;
    QNTableView *m_tableView = nullptr;
    QVariantAnimation *m_animation = nullptr;
    double m_heightConstant = 0;
    double m_offset = 0; // how far a bottom list sits below its resting place
    bool m_loaded = false;
    bool m_dismissing = false;
};
