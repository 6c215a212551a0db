#pragma once
// The bottom of one explanation group's grey card: the card part, 15 high, with its two lower
// corners rounded. Made anew for each section; owned by its table. GUI thread.

#include <QWidget>

class ECGuideDataDescSectionFooterView : public QWidget
{
    Q_OBJECT
public:
    explicit ECGuideDataDescSectionFooterView(QWidget *parent = nullptr);

    QWidget *contentView() const { return m_contentView; }

private:
    QWidget *m_contentView = nullptr;
};
