#pragma once
// One customer of a revisit task: avatar with its gender mark, name (the first occurrence of the
// searched text picked out in blue), "最近回访：…", one bulleted line per related task, and the
// revisit button, disabled in the visited list. In editing mode (the batch page) a selection
// circle stands where avatar and button were; the row itself takes the touches. Server texts are
// escaped before they are set as markup. GUI thread; reused by its table.

#include "ECRevisitAllCustomerModel.h"
#include "QNBaseTableViewCell.h"

#include <functional>

class PZImageView;
class QLabel;
class QNMarkupLabel;
class QPushButton;

class ECRevisitAllCustomerCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECRevisitAllCustomerCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                      QWidget *parent = nullptr);

    QString searchKey;
    std::function<void(QPushButton *button)> didClickRevisitButtonBlock;

    bool isCompleted() const { return m_isCompleted; }
    void setIsCompleted(bool completed);
    bool itemIsSelected() const { return m_itemIsSelected; }
    void setItemIsSelected(bool selected);
    bool isEditing() const { return m_editing; }
    void setEditing(bool editing);

    PZImageView *avatar() const { return m_avatar; }
    QLabel *genderIcon() const { return m_genderIcon; }
    QLabel *nameLabel() const { return m_nameLabel; }
    QPushButton *revisitButton() const { return m_revisitButton; }
    QLabel *latelyLabel() const { return m_latelyLabel; }
    QNMarkupLabel *contentLabel() const { return m_contentLabel; }
    QPushButton *selectedButton() const { return m_selectedButton; }
    // The picture name the gender mark shows; empty when none.
    QString genderIconName() const { return m_genderIconName; }

    // The row's height for its content at `width`.
    static int heightFor(const ECRevisitAllCustomerModel &customer, int width);

    void didClickRevisitButtonAction(QPushButton *button);

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutContent();

    PZImageView *m_avatar = nullptr;
    QLabel *m_genderIcon = nullptr;
    QLabel *m_nameLabel = nullptr;
    QPushButton *m_revisitButton = nullptr;
    QLabel *m_latelyLabel = nullptr;
    QNMarkupLabel *m_contentLabel = nullptr;
    QPushButton *m_selectedButton = nullptr;
    QString m_genderIconName;
    bool m_isCompleted = false;
    bool m_itemIsSelected = false;
    bool m_editing = false;
};
