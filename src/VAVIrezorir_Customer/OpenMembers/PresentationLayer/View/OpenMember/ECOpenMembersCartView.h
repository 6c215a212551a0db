#pragma once
// One card offer as a tile on the open-membership page: the card kind and the template name on
// the selected or unselected card picture. A touch on an unselected tile reports the tile's tag.
// Keeps the frame it was made with (`myframe`) and puts it back whenever it is laid out.
// GUI thread; a child of the page's tile container.

#include "ECOpenMemberSingleCardModel.h"

#include <QRect>
#include <QWidget>

#include <functional>

class QLabel;

class ECOpenMembersCartView : public QWidget
{
    Q_OBJECT
public:
    explicit ECOpenMembersCartView(const QRect &frame, int tag, QWidget *parent = nullptr);

    std::function<void(int tag)> btnAction;
    QRect myframe;
    int tag() const { return m_tag; }

    ECOpenMemberSingleCardModel cartModel() const { return m_cartModel; }
    void setCartModel(const ECOpenMemberSingleCardModel &model);

    QLabel *cartImageView() const { return m_cartImageView; }
    QLabel *cartTitle() const { return m_cartTitle; }
    QLabel *cartSubTitle() const { return m_cartSubTitle; }
    // The picture shown: "ec_open_member_card_template_selected" or "…_unselected".
    QString imageName() const { return m_imageName; }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    ECOpenMemberSingleCardModel m_cartModel;
    int m_tag = 0;
    QLabel *m_cartImageView = nullptr;
    QLabel *m_cartTitle = nullptr;
    QLabel *m_cartSubTitle = nullptr;
    QString m_imageName;
};
