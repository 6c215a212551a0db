#pragma once
// The bottom sheet that explains how the member discount is computed: a white panel with the
// title, a close button and two explanation lines whose terms are bold. Made anew on each tap;
// closes on its button or a tap outside the panel and reports nothing. Lifetime and thread as
// its base.

#include "ECTSBaseModalPresentationViewController.h"

class QLabel;
class QPushButton;

class ECSettlementDiscountDescViewController : public ECTSBaseModalPresentationViewController
{
    Q_OBJECT
public:
    explicit ECSettlementDiscountDescViewController(QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    QPushButton *closeButton() const { return m_closeButton; }
    QList<QLabel *> lineLabels() const { return m_lineLabels; }

    // The line as rich text: the term (up to the character before "=") bold in kMain_three,
    // the rest in kMain_four. Server-free text, escaped all the same.
    static QString richLine(const QString &line);

    void onTapCloseBtnAction();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placePanel();

    QWidget *m_panel = nullptr;
    QLabel *m_titleLabel = nullptr;
    QPushButton *m_closeButton = nullptr;
    QList<QLabel *> m_lineLabels;
};
