#pragma once
// The agree page's header on the suit confirmation: the refund sentence. GUI thread; owned by
// the page's table once set as its header.

#include <QWidget>

class QLabel;

class ECRightsStatusHeaderView : public QWidget
{
    Q_OBJECT
public:
    explicit ECRightsStatusHeaderView(QWidget *parent = nullptr);

    // The title label shows `text` ("" when it is missing or empty).
    void fillHeaderView(const QString &text);
    QLabel *titleLabel() const { return m_titleLabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_titleLabel = nullptr;
};
