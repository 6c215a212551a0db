#pragma once
// One row of the region picker: the region's name, a divider under it (hidden on a level's last
// row) and a check mark on the chosen row. Frames are set once, from the cell's height when it
// is made. GUI thread; owned by its table.

#include "QNTableViewCell.h"

class PZImageView;
class PZLabel;

class QNCountryAreaTVCell : public QNTableViewCell
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("QNCountryAreaTVCell"); }

    explicit QNCountryAreaTVCell(double height, QWidget *parent = nullptr);

    PZLabel *nameLabel() const { return m_nameLabel; }
    QWidget *bottomLine() const { return m_bottomLine; }
    PZImageView *selectedImage() const { return m_selectedImage; }

    void updateTitle(const QString &title, bool isHidden);

private:
    PZLabel *m_nameLabel = nullptr;
    QWidget *m_bottomLine = nullptr;
    PZImageView *m_selectedImage = nullptr;
};
