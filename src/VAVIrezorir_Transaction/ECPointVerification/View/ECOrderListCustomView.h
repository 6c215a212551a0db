#pragma once
// One titled row of an order card's pickup details: a grey title ("自提点", "提货时间", …) and
// its content beside it, ended by an ellipsis when it is longer than the row. A row allowed two
// lines (a time span, whose end must stay readable) breaks there instead, the title beside the
// first line. The title is fixed at creation; setContent() shows a new content. GUI thread;
// owned by its details view.

#include <QString>
#include <QWidget>

class QLabel;

class ECOrderListCustomView : public QWidget
{
    Q_OBJECT
public:
    explicit ECOrderListCustomView(const QString &title, QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *contentLabel() const { return m_contentLabel; }

    QString content() const { return m_content; }
    void setContent(const QString &content);

    // 1 (the default) or 2.
    void setMaximumLines(int lines);
    // The lines the content takes in a row `rowWidth` wide (its first line's width).
    int linesFor(int rowWidth) const;
    // A second line lies below what stands beside the first, so it may run `extra` farther
    // right; the row's geometry then includes that room.
    void setSecondLineExtra(int extra);
    int secondLineExtra() const { return m_secondLineExtra; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showContent();
    int contentRoom(int rowWidth) const;

    QLabel *m_titleLabel = nullptr;
    QLabel *m_contentLabel = nullptr;
    QString m_content;
    int m_maxLines = 1;
    int m_secondLineExtra = 0;
};
