#pragma once
// The "我的客户" card the guide module hands to the workbench: one panel per customer with recent
// activity (name, "详情", up to four behaviour rows) in a horizontal pager with page dots and a
// "更多" tile after the last panel; or an empty state with the "我的客户" button. Every tap
// leaves through the route table. Made by class name; GUI thread; owned by the workbench once
// delivered.

#include "GCMainMineCustomerModel.h"

#include <QList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class GCMainMoreView;
class GCMainNoDataView;
class GCMainViewModel;
class GCPublicPageControl;
class PZImageView;
class QLabel;
class QPushButton;

// One behaviour row: icon and a text of at most two lines.
class GCMainCustomerBehaviorCell : public QWidget
{
    Q_OBJECT
public:
    GCMainCustomerBehaviorCell(const QRect &frame, QWidget *parent);
    void setInfoModel(const GCMainMineCustomerBehaviorInfoModel &model);
    // The row's text as rich text: the first `len` characters (clamped to the text) in the
    // highlight colour when `style` is set; the server's text is escaped.
    static QString contentHtml(const GCMainMineCustomerBehaviorInfoModel &model);
    PZImageView *icon() const { return m_icon; }
    QLabel *contentLabel() const { return m_contentLabel; }
    // The address the icon was asked to load (empty: placeholder only).
    QString iconAddress() const { return m_iconAddress; }

private:
    GCMainMineCustomerBehaviorInfoModel m_infoModel;
    PZImageView *m_icon = nullptr;
    QLabel *m_contentLabel = nullptr;
    QString m_iconAddress;
};

// One customer panel.
class GCMainMineCustomerItemView : public QWidget
{
    Q_OBJECT
public:
    GCMainMineCustomerItemView(const QRect &frame, QWidget *parent);
    void setBehaviorListModel(const GCMainMineCustomerBehaviorListModel &model);
    GCMainMineCustomerBehaviorListModel behaviorListModel() const { return m_model; }
    std::function<void(const GCMainMineCustomerBehaviorListModel &)> touchCustomerActionBlock;
    QLabel *customerNameLabel() const { return m_customerNameLabel; }
    QPushButton *detailBtn() const { return m_detailBtn; }
    QList<GCMainCustomerBehaviorCell *> rows() const { return m_rows; }
    void touchCustomer();

private:
    GCMainMineCustomerBehaviorListModel m_model;
    QLabel *m_customerNameLabel = nullptr;
    QPushButton *m_detailBtn = nullptr;
    QWidget *m_verticalView = nullptr;
    QWidget *m_lineView = nullptr;
    QList<GCMainCustomerBehaviorCell *> m_rows;
};

// The pager: panels 310 points apart, paged by a horizontal swipe; the panel after the current
// one and the "更多" tile stay visible at its right edge and take taps there.
class GCMainMineCustomerCardView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kPageWidth = 310;
    explicit GCMainMineCustomerCardView(QWidget *parent = nullptr);
    void setCustomerInfoList(const QList<GCMainMineCustomerBehaviorListModel> &list);
    std::function<void(const std::optional<GCMainMineCustomerBehaviorListModel> &, bool isAllCustomer)>
        touchCustomerActionBlock;
    QWidget *contentScrollView() const { return m_content; }
    GCPublicPageControl *pageControl() const { return m_pageControl; }
    GCMainMoreView *moreDataView() const { return m_moreDataView; }
    // The panels made so far, in page order: those in view and the next one.
    QList<GCMainMineCustomerItemView *> panels() const { return m_panels; }
    int currentPage() const { return m_page; }
    int contentOffset() const { return m_page * kPageWidth; }
    void moreDataAction();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void reloadScrollView();
    void buildPanelsInView();
    void scrollToPage(int page);
    QList<GCMainMineCustomerBehaviorListModel> m_list;
    QWidget *m_content = nullptr;
    GCPublicPageControl *m_pageControl = nullptr;
    GCMainMoreView *m_moreDataView = nullptr;
    QList<GCMainMineCustomerItemView *> m_panels;
    int m_page = 0;
    std::optional<int> m_dragStartX;
    int m_dragStartContentX = 0;
};

// The empty state: a white panel with the no-data line and the "我的客户" button.
class GCMainMineCustomerFreeView : public QWidget
{
    Q_OBJECT
public:
    explicit GCMainMineCustomerFreeView(QWidget *parent = nullptr);
    std::function<void()> customerFreeViewActionBlock;
    GCMainNoDataView *noDataView() const { return m_noDataView; }
    QPushButton *customerClueBtn() const { return m_customerClueBtn; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_bgView = nullptr;
    GCMainNoDataView *m_noDataView = nullptr;
    QPushButton *m_customerClueBtn = nullptr;
};

class GCMainMineCustomerView : public QWidget
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit GCMainMineCustomerView(QWidget *parent = nullptr);
    ~GCMainMineCustomerView() override;

    QList<GCMainMineCustomerBehaviorListModel> customerInfoList() const { return m_customerInfoList; }
    Q_INVOKABLE void setCustomerInfoList(const QList<GCMainMineCustomerBehaviorListModel> &list);
    void touchCustomerAction(const std::optional<GCMainMineCustomerBehaviorListModel> &customer, bool isAllCustomer);
    void freeViewAction();
    static QVariantMap paramsExtent(const std::optional<QVariantMap> &params);

    QLabel *titleLabel() const { return m_titleLabel; }
    GCMainMineCustomerCardView *myCustomerView() const { return m_myCustomerView; }
    GCMainMineCustomerFreeView *freeView() const { return m_freeView; }
    GCMainViewModel *viewModel();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QList<GCMainMineCustomerBehaviorListModel> m_customerInfoList;
    QLabel *m_titleLabel = nullptr;
    GCMainMineCustomerCardView *m_myCustomerView = nullptr;
    GCMainMineCustomerFreeView *m_freeView = nullptr;
    std::unique_ptr<GCMainViewModel> m_viewModel;
};
