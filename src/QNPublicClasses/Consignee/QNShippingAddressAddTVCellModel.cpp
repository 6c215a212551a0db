/*
 * Builds one row of the add-address page by using its type as the index into a fixed table of
 * texts.
 */
#include "QNShippingAddressAddTVCellModel.h"

std::shared_ptr<QNShippingAddressAddTVCellModel> QNShippingAddressAddTVCellModel::cellModeWithType(quint64 type,
                                                                                                   bool hidenBottomLine)
{
    struct RowText
    {
        const char16_t *title;
        const char16_t *placeholder;
    };
    // Entry order is the meaning of type, so a new kind goes at the end.
    static const RowText texts[] = {
        {u"收件人", u"请输入收件人姓名"}, {u"联系电话", u"请输入"},
        {u"所在地区", u"省、市、区、乡镇/街道"}, {u"收货地址", u"道路，楼牌号等"},
        {u"门牌号", u"详细地址，门牌号（选填）"}, {u"邮编", u"邮政编码（选填）"},
        {u"识别地址", nullptr}, {u"设为默认地址", nullptr},
    };
    auto row = std::make_shared<QNShippingAddressAddTVCellModel>();
    row->type = type;
    row->hidenBottomLine = hidenBottomLine;
    // A type of 8 or more still gets a row, with its title and placeholder left null.
    if (type < std::size(texts)) {
        row->title = QString::fromUtf16(texts[type].title);
        if (texts[type].placeholder)
            row->placeholder = QString::fromUtf16(texts[type].placeholder);
    }
    return row;
}
