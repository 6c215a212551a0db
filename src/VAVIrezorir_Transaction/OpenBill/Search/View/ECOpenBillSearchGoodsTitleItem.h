#pragma once
// One chip of the goods search: a rounded text, blue on light blue for a hot word, dark on grey
// for a recent search. Tapping it clicks it. GUI thread; owned by the chip area.

#include <QAbstractButton>

class QLabel;

class ECOpenBillSearchGoodsTitleItem : public QAbstractButton
{
    Q_OBJECT
public:
    explicit ECOpenBillSearchGoodsTitleItem(QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    void configureItemWithTitle(const QString &title, bool highlighted);
    bool isHighlighted() const { return m_highlighted; }
    // The chip's width for `title`: text width plus 22, at most `maxWidth`.
    static int itemWidthForTitle(const QString &title, int maxWidth);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_titleLabel = nullptr;
    bool m_highlighted = false;
};
