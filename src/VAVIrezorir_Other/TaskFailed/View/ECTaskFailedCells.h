#pragma once
// The cards of the failed-send pages: a failed send (customer, coupon, reason, and a retry
// button or a batch tick) and a send that failed again after a batch resend (customer, coupon,
// reason). Each card is white on the page's grey with a 10-point gap below it. GUI thread;
// owned by their tables.

#include "ECTaskFailedInfoModel.h"
#include "QNBaseTableViewCell.h"

#include <functional>

class QLabel;
class QPushButton;

class ECTaskFailedCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECTaskFailedCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                              QWidget *parent = nullptr);

    const ECTaskFailedItemInfoModel &infoModel() const { return m_infoModel; }
    bool isBatch() const { return m_isBatch; }
    // Batch mode: the tick shows, the retry button hides, the texts move right.
    void setIsBatch(bool isBatch);
    bool isChoosed() const { return m_isChoosed; }
    // A row already sent again shows the can't-choose tick and keeps the flag.
    void setIsChoosed(bool isChoosed);
    std::function<void()> retryBtnClickBtnClickBlock;

    QWidget *contentBG() const { return m_contentBG; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QPushButton *retryBtn() const { return m_retryBtn; }
    QLabel *contentLabel() const { return m_contentLabel; }
    QLabel *failedDecTitle() const { return m_failedDecTitle; }
    QLabel *chooseImg() const { return m_chooseImg; }
    // The picture name the tick shows.
    QString chooseImageName() const { return m_chooseImageName; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setChooseImage(const QString &name);
    void updateRetryVisibility();
    void layoutCard();

    ECTaskFailedItemInfoModel m_infoModel;
    bool m_isBatch = false;
    bool m_isChoosed = false;
    QWidget *m_contentBG = nullptr;
    QLabel *m_titleLabel = nullptr;
    QPushButton *m_retryBtn = nullptr;
    QLabel *m_contentLabel = nullptr;
    QWidget *m_lineView = nullptr;
    QLabel *m_failedDecTitle = nullptr;
    QLabel *m_chooseImg = nullptr;
    QString m_chooseImageName;
};

class ECTaskRetrySendFailedCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECTaskRetrySendFailedCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                       QWidget *parent = nullptr);

    QWidget *contentBG() const { return m_contentBG; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *contentLabel() const { return m_contentLabel; }
    QLabel *failedDecTitle() const { return m_failedDecTitle; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_contentBG = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_contentLabel = nullptr;
    QWidget *m_lineView = nullptr;
    QLabel *m_failedDecTitle = nullptr;
};

// The failed-send list's bottom bar: the count label, "批量处理" (outside batch mode) and
// "批量重发" (in batch mode, pale while nothing is chosen).
class ECTaskFailedBatchBottomView : public QWidget
{
    Q_OBJECT
public:
    explicit ECTaskFailedBatchBottomView(QWidget *parent = nullptr);

    bool isBatch() const { return m_isBatch; }
    void setIsBatch(bool isBatch);
    // "共 %ld 条".
    void setTotalNumber(qint64 total);
    // "已选 %ld 条".
    void setChooseNumber(qint64 chosen);
    // 0: "批量处理" tapped, 1: "批量重发" tapped.
    std::function<void(qint64 action)> bottomViewBlock;

    QPushButton *batchOperationBtn() const { return m_batchOperationBtn; }
    QPushButton *batchRetrySendBtn() const { return m_batchRetrySendBtn; }
    QLabel *showNumberLabel() const { return m_showNumberLabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    bool m_isBatch = false;
    QPushButton *m_batchOperationBtn = nullptr;
    QPushButton *m_batchRetrySendBtn = nullptr;
    QLabel *m_showNumberLabel = nullptr;
};
