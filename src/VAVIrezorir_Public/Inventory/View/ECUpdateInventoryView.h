#pragma once
// The stock-change pop-up's content: the current stock as a tip, the count field, the mode
// button ("增加"/"减少") and the done button, enabled exactly while the field holds text. The
// field takes only a positive whole number without a leading zero up to 999999, judged on the
// text the edit would leave (typed or pasted, at the cursor or over the selection); deletions
// always pass. GUI thread; owned by its pop-up.

#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

class ECUpdateInventoryView : public QWidget
{
    Q_OBJECT
public:
    explicit ECUpdateInventoryView(QWidget *parent = nullptr);
    static ECUpdateInventoryView *xibView() { return new ECUpdateInventoryView; }

    std::function<void(bool increase, qint64 count)> onClickDoneBlock;
    std::function<void()> onClickIncreaseReduceBtnBlock;

    qint64 inventoryCount() const { return m_inventoryCount; }
    void setInventoryCount(qint64 count);
    bool isIncrease() const { return m_increase; }
    void setIncrease(bool increase);
    void setBecomeFirstResponder(bool focus);
    void setClearsContextAfterShow(bool clear);

    QLabel *tipLabel() const { return m_tipLabel; }
    QLineEdit *textTF() const { return m_textTF; }
    QWidget *lineView() const { return m_lineView; }
    QPushButton *increaseReduceBtn() const { return m_increaseReduceBtn; }
    QPushButton *doneBtn() const { return m_doneBtn; }
    bool isDoneEnabled() const;

    // Whether an edit from `before` to `after` is taken; a refused over-limit value shows
    // "最大999999". Deleting a range is always taken.
    static bool acceptsEdit(const QString &before, const QString &after, bool *overLimit = nullptr);

private:
    void createUI();
    void textDidChange();
    void updateDoneButton();
    void onClickDoneBtnAction();

    qint64 m_inventoryCount = 0;
    bool m_increase = false;
    QLabel *m_tipLabel = nullptr;
    QLineEdit *m_textTF = nullptr;
    QWidget *m_lineView = nullptr;
    QPushButton *m_increaseReduceBtn = nullptr;
    QPushButton *m_doneBtn = nullptr;
};
