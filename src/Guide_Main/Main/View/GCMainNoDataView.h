#pragma once
// A card's empty state: a thin line across the card interrupted by a centred text. GUI thread.

#include <QWidget>

class QLabel;

class GCMainNoDataView : public QWidget
{
    Q_OBJECT
public:
    explicit GCMainNoDataView(QWidget *parent = nullptr);

    QString titleStr() const { return m_titleStr; }
    // Shown with a space on each side, so the label's white background cuts the line there.
    void setTitleStr(const QString &titleStr);

    QWidget *bgView();
    QLabel *contentLabel();
    QWidget *lineView();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutLine();

    QString m_titleStr;
    QWidget *m_bgView = nullptr;
    QLabel *m_contentLabel = nullptr;
    QWidget *m_lineView = nullptr;
};
