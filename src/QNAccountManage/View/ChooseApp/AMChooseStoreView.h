#pragma once
// A one-line selection row of the creation pages: a title on the left, the chosen value (or
// the grey placeholder "请选择") on the right with an arrow, and a transparent button over the
// whole row for the tap. GUI thread.

#include <QWidget>

class PZButton;
class QLabel;

class AMChooseStoreView : public QWidget
{
    Q_OBJECT
public:
    // An empty title shows "选择店铺".
    explicit AMChooseStoreView(const QString &title = QString(), QWidget *parent = nullptr);

    void updateContentTitle(const QString &content);

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *contentLabel() const { return m_contentLabel; }
    PZButton *chooseActionBtn() const { return m_chooseActionBtn; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_titleLabel = nullptr;
    QLabel *m_contentLabel = nullptr;
    QLabel *m_arrow = nullptr;
    PZButton *m_chooseActionBtn = nullptr;
};
