#pragma once
// "商品留言": a bottom sheet over the key window's root page listing one goods line's messages
// (caption over text); its list is at most 350 points high and scrolls beyond. The close button
// or a tap outside dismisses it. Shows only; holds its own copy of the messages. Lifetime as
// ECPresentationOverlay (goes with its dismissal); GUI thread.

#include "ECGoodsMessageModel.h"
#include "ECGoodsMessageViewModel.h"
#include "ECModalPresentationViewController.h"

#include <memory>

class ECGoodsMessageListViewController;
class QLabel;
class QPushButton;

class ECGoodsMessageViewController : public ECModalPresentationViewController
{
    Q_OBJECT
public:
    static constexpr double kTitleHeight = 50;
    static constexpr double kHomeIndicator = 34;

    explicit ECGoodsMessageViewController(QWidget *parent = nullptr);
    ~ECGoodsMessageViewController() override;

    // Made, filled and presented; the presented sheet, or null when nothing could present it.
    static ECGoodsMessageViewController *showGoodsMessageVcDataList(const QList<ECGoodsMessageModel> &list);

    ECGoodsMessageViewModel *viewModel();
    ECGoodsMessageListViewController *goodsMessageListVC() const { return m_goodsMessageListVC; }
    QWidget *bgView() const { return m_bgView; }
    QLabel *sheetTitle() const { return m_sheetTitle; }
    QPushButton *closeBtn() const { return m_closeBtn; }
    double tableViewHeight() const { return m_tableViewHeight; }

    void closeAction();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void setupUI();
    void setupLayoutSubViews();

    std::unique_ptr<ECGoodsMessageViewModel> m_viewModel;
    ECGoodsMessageListViewController *m_goodsMessageListVC = nullptr;
    QWidget *m_bgView = nullptr;
    QLabel *m_sheetTitle = nullptr;
    QPushButton *m_closeBtn = nullptr;
    double m_tableViewHeight = 0;
};
