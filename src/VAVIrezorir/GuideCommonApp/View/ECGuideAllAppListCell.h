#pragma once
// One catalogue category of the apps tab: a white card with the category's title and its apps
// five to a row (filled up with blank tiles). Outside edit mode a tap on an app opens it; in edit
// mode only the tiles' marks react, and an add mark asks the owner to add the app. Made anew on
// every table reload, never reused. GUI thread; owned by the table.

#include "ECGuideCommonAppModel.h"
#include "QNTableViewCell.h"

#include <QList>

#include <functional>
#include <memory>

class ECGuideAppJumpViewModel;
class ECGuideComAppCell;
class QLabel;
class QPushButton;

class ECGuideAllAppListCell : public QNTableViewCell
{
    Q_OBJECT
public:
    explicit ECGuideAllAppListCell(const QString &reuseIdentifier = QStringLiteral("ECGuideAllAppListCell"),
                                   QWidget *parent = nullptr);
    ~ECGuideAllAppListCell() override;

    // Tile height: 80, or 110 in edit mode.
    static double tileHeight(bool isEdit) { return isEdit ? 110 : 80; }
    // rows × tile height + 55, rows = ceil(apps / 5).
    static double rowHeight(qsizetype apps, bool isEdit);

    void setIsEdit(bool isEdit) { m_isEdit = isEdit; }
    void setTitleStr(const QString &title);
    void setDataSource(const QList<ECGuideCommonAppInfoPtr> &apps);
    void setAddActionBtnClickBlock(std::function<void(const ECGuideCommonAppInfoPtr &)> block)
    {
        m_addActionBtnClickBlock = std::move(block);
    }

    QLabel *titleLabel() const { return m_titleLabel; }
    QList<ECGuideComAppCell *> tiles() const { return m_tiles; }
    QList<QPushButton *> tapButtons() const { return m_tapButtons; }

private:
    void tapAction(int index);

    bool m_isEdit = false;
    QWidget *m_bgView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QList<ECGuideCommonAppInfoPtr> m_dataSource;
    QList<ECGuideComAppCell *> m_tiles;
    QList<QPushButton *> m_tapButtons;
    std::function<void(const ECGuideCommonAppInfoPtr &)> m_addActionBtnClickBlock;
    std::unique_ptr<ECGuideAppJumpViewModel> m_jumpViewModel;
};
