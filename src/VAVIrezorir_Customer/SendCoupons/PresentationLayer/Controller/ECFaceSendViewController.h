#pragma once
// Face-to-face coupon sending: the QR codes of the chosen coupons, one at a time over the dimmed
// window, with the choice's totals and the server's prompt. The guide shows a code to the customer
// in front of them, who scans it to receive the coupons. Previous and next buttons, the page dots
// and a sideways swipe move between codes; the close button or a tap beside the card closes it.
// The opener (the coupon list's "当面送") asks for the codes first and hands them over:
//     auto *page = ECFaceSendViewController::faceSendViewController();
//     page->setSelectCouponsMArr(choice); page->setFaceSendQRCodeArr(codes);
//     page->setCyclicQuestId(id); page->show();
// GUI thread; the pop-up base owns its life (deleted after closing).

#include "ECFaceSendDataModel.h"
#include "ECModalPresentationViewController.h"
#include "ECSendCouponsPageListModel.h"

#include <QList>
#include <QPointer>

class PZImageView;
class QLabel;
class QNButton;
class ECFaceSendPageControl;

class ECFaceSendViewController : public ECModalPresentationViewController
{
    Q_OBJECT
public:
    static ECFaceSendViewController *faceSendViewController();

    const ECSendCouponsRows &selectCouponsMArr() const { return m_selectCouponsMArr; }
    void setSelectCouponsMArr(const ECSendCouponsRows &coupons);
    const QList<ECFaceSendQRCodesModel> &faceSendQRCodeArr() const { return m_faceSendQRCodeArr; }
    void setFaceSendQRCodeArr(const QList<ECFaceSendQRCodesModel> &codes);
    qint64 cyclicQuestId() const { return m_cyclicQuestId; }
    void setCyclicQuestId(qint64 id) { m_cyclicQuestId = id; }
    qint64 curIndex() const { return m_curIndex; }

    // Sends the show event, then presents over the window.
    void show() override;

    void onClickCloseAction();
    void onClickPreBtnAction();
    void onClickNextBtnAction();
    // The page dots' new current page.
    void onClickPageControl(int page);
    // A swipe came to rest at this horizontal offset of the pager's content.
    void scrollViewDidEndDecelerating(double offsetX);

    QWidget *bgView() const { return m_bgView; }
    QWidget *scrollView() const { return m_scrollView; }
    QWidget *scrollContent() const { return m_content; }
    QLabel *countLabel() const { return m_countLabel; }
    QLabel *promptTitle() const { return m_promptTitle; }
    QNButton *preBtn() const { return m_preBtn; }
    QNButton *nextBtn() const { return m_nextBtn; }
    QNButton *closeBtn() const { return m_closeBtn; }
    QWidget *pageControl() const;
    int pageControlCurrentPage() const;
    QList<PZImageView *> codeViews() const { return m_codeViews; }

protected:
    explicit ECFaceSendViewController(QWidget *parent = nullptr);
    void initData() override;
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateButtons();
    void jumpToCurrent();
    void layoutViews();

    ECSendCouponsRows m_selectCouponsMArr;
    QList<ECFaceSendQRCodesModel> m_faceSendQRCodeArr;
    qint64 m_cyclicQuestId = 0;
    qint64 m_curIndex = 0;

    QWidget *m_bgView = nullptr;
    QWidget *m_scrollView = nullptr;
    QWidget *m_content = nullptr;
    QLabel *m_countLabel = nullptr;
    QLabel *m_promptTitle = nullptr;
    QNButton *m_preBtn = nullptr;
    QNButton *m_nextBtn = nullptr;
    QNButton *m_closeBtn = nullptr;
    ECFaceSendPageControl *m_pageControl = nullptr;
    QList<PZImageView *> m_codeViews;
    int m_dragStartX = 0;
    double m_dragStartOffset = 0;
    bool m_dragging = false;
};
