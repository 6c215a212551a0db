#pragma once
// The month header of the range calendar: "yyyy年MM月" centred under an optional top line.
// GUI thread; owned and reused by the calendar's grid.

#include <QWidget>

class QLabel;
class QNLineView;

class ECCalendarCollectionHeader : public QWidget
{
    Q_OBJECT
public:
    explicit ECCalendarCollectionHeader(QWidget *parent = nullptr);

    QString title() const;
    void setTitle(const QString &title);
    bool isHiddenSeparatorLine() const;
    void setIsHiddenSeparatorLine(bool hidden);
    QLabel *titleLabel() const { return m_titleLabel; }
    QNLineView *separatorLine() const { return m_separatorLine; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_titleLabel = nullptr;
    QNLineView *m_separatorLine = nullptr;
};
