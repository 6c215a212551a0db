#pragma once
// The empty state of a workbench card: a grey line across the middle with the message on a
// white gap in it. GUI thread; owned by its card.

#include <QString>
#include <QWidget>

class QLabel;

class ECWorkBenchNoDataView : public QWidget
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECWorkBenchNoDataView(QWidget *parent = nullptr);

    QString titleStr() const { return m_titleStr; }
    // Shown with one space on each side, so the line stops short of the text.
    void setTitleStr(const QString &titleStr);

    QWidget *bgView();
    QLabel *contentLabel();
    QWidget *lineView();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutParts();
    QString m_titleStr;
    QWidget *m_bgView = nullptr;
    QLabel *m_contentLabel = nullptr;
    QWidget *m_lineView = nullptr;
};
