#pragma once
// The remark box of the own-rider send page of a cycle purchase: a multi-line text box with the
// placeholder "请输入备注内容"; its text is the remark sent with the city delivery order.
// A passive view owned by the page's table header; GUI thread.

#include <QString>
#include <QWidget>

class QNPlaceholderTextView;

class ECCityUserSendGoodHeaderView : public QWidget
{
    Q_OBJECT
public:
    explicit ECCityUserSendGoodHeaderView(QWidget *parent = nullptr);
    // The box as its layout builds it.
    static ECCityUserSendGoodHeaderView *xibView();

    QNPlaceholderTextView *textView() const { return m_textView; }
    // Kept with the view; the page neither sets nor reads it.
    QString content;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QNPlaceholderTextView *m_textView = nullptr;
};
