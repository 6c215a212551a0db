#pragma once
// What the two fold rows share: the key label, the grey value label, the fold arrow with its
// rotation, and a left click anywhere on the row counting as a tap on it. Owned by its table;
// GUI thread.

#include "QNBaseTableViewCell.h"

class QLabel;
class QNRichTextLabel;

class QNFoldCellBase : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    QLabel *labTitle() const { return m_labTitle; }
    QNRichTextLabel *labContent() const { return m_labContent; }
    // Rotation of the arrow in degrees (180 while expanded).
    int arrowRotation() const { return m_arrowRotation; }

    // A tap on the row.
    virtual void tabEvent() = 0;

protected:
    QNFoldCellBase(CellStyle style, const QString &reuseIdentifier, QWidget *parent);

    void setArrowRotation(int degrees);
    void mouseReleaseEvent(QMouseEvent *event) override;

    static constexpr int kInset = 15;
    static constexpr int kTop = 12;
    static constexpr int kArrowGap = 5;

    QLabel *m_labTitle = nullptr;
    QNRichTextLabel *m_labContent = nullptr;
    QLabel *m_imgArrow = nullptr; // hidden until a row can fold

private:
    int m_arrowRotation = 0;
};
