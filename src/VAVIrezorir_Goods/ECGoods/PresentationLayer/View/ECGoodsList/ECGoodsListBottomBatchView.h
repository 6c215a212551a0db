#pragma once
// The bottom bar of the goods management page outside batch mode: the goods total ("商品共%@件")
// and the button that starts batch mode. A tap on the button stops it from taking taps until
// the owner calls finishedBatchSafeHandle(), so a double tap cannot start two switches. Pinned
// to its parent's bottom once setViewConstraints() ran. GUI thread; owned by its parent.

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

class ECGoodsListBottomBatchView : public QWidget
{
    Q_OBJECT
public:
    explicit ECGoodsListBottomBatchView(QWidget *parent = nullptr);
    static ECGoodsListBottomBatchView *xibView();

    QLabel *titleLabel() const { return m_titleLabel; }
    QPushButton *batchLabel() const { return m_batchLabel; }
    std::function<void()> batchBlock;

    // Bottom, left and right edges on the parent's, 50 high (84 with a bottom safe area).
    void setViewConstraints();
    void refreshTitle(const QString &count);
    // No total yet (none read, or the list's answer could not be read): no figure shown.
    void clearTitle();
    void finishedBatchSafeHandle();
    void batchAction();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();

    QLabel *m_titleLabel = nullptr;
    QPushButton *m_batchLabel = nullptr;
    bool m_pinned = false;
};
