#pragma once
// The own rider's remark box of the package city send page: a text view with the placeholder
// "请输入备注内容" on the page's grey, margnTop points below the box's top. Its text is the remark
// sent with the order. GUI thread; owned by its page.

#include <QString>
#include <QWidget>

class QNPlaceholderTextView;

class ECBeachCityUserSendGoodHeaderView : public QWidget
{
    Q_OBJECT
public:
    explicit ECBeachCityUserSendGoodHeaderView(QWidget *parent = nullptr);
    // The box as its layout loads it.
    static ECBeachCityUserSendGoodHeaderView *xibView();

    double margnTop() const { return m_margnTop; }
    void setMargnTop(double top);
    // The text typed so far.
    QString content() const;
    void setContent(const QString &text);
    QNPlaceholderTextView *textView() const { return m_textView; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    double m_margnTop = 10;
    QNPlaceholderTextView *m_textView = nullptr;
};
