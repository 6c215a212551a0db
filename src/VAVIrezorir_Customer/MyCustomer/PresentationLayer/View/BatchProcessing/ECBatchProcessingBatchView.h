#pragma once
// The entry face of the batch bar: the list's total on the left and the button that switches
// the list into batch choice. It only reports the tap; the bar switches faces. GUI thread;
// owned by its bar.

#include <QWidget>

#include <functional>

class QLabel;
class QNButton;

class ECBatchProcessingBatchView : public QWidget
{
    Q_OBJECT
public:
    explicit ECBatchProcessingBatchView(QWidget *parent = nullptr);
    // The face as its layout file gives it.
    static ECBatchProcessingBatchView *xibView(QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    QNButton *batchBtn() const { return m_batchBtn; }

    std::function<void(QNButton *)> onClickBatchBtnActionBlock;

    void onClickBatchBtnAction(QNButton *button);

private:
    QLabel *m_titleLabel = nullptr;
    QNButton *m_batchBtn = nullptr;
};
