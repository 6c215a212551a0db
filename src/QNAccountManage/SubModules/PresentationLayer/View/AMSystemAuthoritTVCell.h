#pragma once
// A row of the system-permission page: the permission's title, its state at the right
// ("允许访问" or "未允许访问") and the arrow; the state text and the arrow are one transparent tap
// area (rightBtn), the rest of the row takes no tap. The top line shows on every row.
// GUI thread; owned by its table.

#include "AMPrivacyAuthoritTVCell.h"

class PZButton;

class AMSystemAuthoritTVCell : public AMPrivacyAuthoritTVCell
{
    Q_OBJECT
public:
    explicit AMSystemAuthoritTVCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                    QWidget *parent = nullptr);

    void updateTitle(const QString &title, bool allow);

    PZLabel *rightTitleLabel() const { return m_rightTitleLabel; }
    PZButton *rightBtn() const { return m_rightBtn; }

protected:
    void layoutViews() override;

private:
    PZLabel *m_rightTitleLabel = nullptr;
    PZButton *m_rightBtn = nullptr;
};
