#pragma once
// The refuse page's footer on the suit confirmation: the case's type name and refund, the
// order's notice (hidden while empty) and the reason input (at most 200 characters). GUI
// thread; owned by the page's table once set as its footer.

#include "ECStoreContext.h"
#include <QWidget>

class QLabel;
class QNPlaceholderTextView;

class ECRightsStatusFooterView : public QWidget
{
    Q_OBJECT
public:
    explicit ECRightsStatusFooterView(QWidget *parent = nullptr);

    // Status label = status text; price label = currency sign and refund text; the notice
    // panel shows only a non-empty notice.
    void refreshDataWithStatusStr(const QString &statusStr, const QString &refundStr, const QString &notice);
    QString currencySign = ECStoreContext().currencySign; // of the page's store, set before the figures

    QNPlaceholderTextView *textView() const { return m_textView; }
    QLabel *statusLabel() const { return m_statusLabel; }
    QLabel *priceLabel() const { return m_priceLabel; }
    QWidget *noticeBgView() const { return m_noticeBgView; }
    QLabel *noticeLabel() const { return m_noticeLabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QNPlaceholderTextView *m_textView = nullptr;
    QLabel *m_statusLabel = nullptr;
    QLabel *m_priceLabel = nullptr;
    QWidget *m_noticeBgView = nullptr;
    QLabel *m_noticeLabel = nullptr;
};
