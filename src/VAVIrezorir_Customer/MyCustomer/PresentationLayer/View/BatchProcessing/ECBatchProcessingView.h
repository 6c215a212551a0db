#pragma once
// The bar pinned under a customer list that switches the list into batch choice and back. Two
// faces, never shown together: the entry face (the list's total, the batch button) and the
// batch face (chosen count, select-all, the chosen-list button, cancel and the owner's action
// buttons). The bar keeps no choice and sends nothing: it switches its faces, lays itself and
// the view above it out (the view above ends at the bar's top edge; the bar is 50 high, 84 with
// a bottom safe area), and reports every other consequence of a tap through its blocks, each
// optional.
//
// Use: `new ECBatchProcessingView(table, page)` adds the bar to the page; the page keeps it
// (it is the page's child) and sets the titles and blocks. Hiding the bar keeps its state.
// GUI thread.

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

class ECBatchProcessingBatchView;
class ECBatchProcessingCancelView;
class QNButton;

class ECBatchProcessingView : public QWidget
{
    Q_OBJECT
public:
    // initWithTopView:superView:
    ECBatchProcessingView(QWidget *topView, QWidget *superView);
    ~ECBatchProcessingView() override;

    QWidget *topView() const { return m_topView; }
    QWidget *superView() const { return m_superView; }

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QString selectTitle() const { return m_selectTitle; }
    void setSelectTitle(const QString &selectTitle);
    QStringList customBtnTitleArr() const { return m_customBtnTitleArr; }
    void setCustomBtnTitleArr(const QStringList &titles);
    bool hiddenAllSelect() const { return m_hiddenAllSelect; }
    void setHiddenAllSelect(bool hidden);
    void setSelectAllBtnSelectStatus(bool selected);
    // YES hides the batch face's count label.
    void setSelectTitleSelectStatus(bool hidden);
    // YES hides the chosen-list button.
    void setShowCustomerListBtn(bool hidden);

    ECBatchProcessingBatchView *batchView();
    ECBatchProcessingCancelView *cancelView();
    // Whether the batch face is the one shown.
    bool isBatchFace() const { return m_batchFace; }
    // The bar's height on this device.
    static int barHeight();

    std::function<void(QNButton *)> onClickBatchBtnActionBlock;
    std::function<void(QNButton *)> onClickCancelBtnActionBlock;
    std::function<void(bool selected, QNButton *)> onClickSelectAllBtnActionBlock;
    std::function<void(quint64 index, QNButton *)> onClickCustomBtnActionBlock;
    std::function<void()> onClickShowSelectedListBtnActionBlock;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void wireFaces();
    void layoutWithFace();

    QPointer<QWidget> m_topView;
    QPointer<QWidget> m_superView;
    QString m_title;
    QString m_selectTitle;
    QStringList m_customBtnTitleArr;
    bool m_hiddenAllSelect = false;
    bool m_batchFace = false;
    ECBatchProcessingBatchView *m_batchView = nullptr;
    ECBatchProcessingCancelView *m_cancelView = nullptr;
};
