/*
 * Answers the permission pages' texts and pictures from one fixed table indexed by row. The public
 * methods check the index first and give an empty string outside the table, so the table lookup
 * itself can stay unchecked.
 */
#include "AMSystemAuthoritModel.h"

#include "QNImageAsset.h"

namespace {
struct AMSystemAuthoritRowTexts
{
    QString title;
    QString purpose;
    QString picture;
    QString pictureAllowed;
};

// The index must be within 0 to kRowCount - 1; callers test it with authoritRowExists first. The
// reference stays valid, since the table is static.
const AMSystemAuthoritRowTexts &authoritRow(int index)
{
    // Built once, on the first call. The entries must keep the order of
    // AMSystemAuthoritModel::Row: index 3, Camera, reads the fourth entry. Raising kRowCount
    // without adding an entry compiles and leaves a row with empty texts.
    static const AMSystemAuthoritRowTexts rows[AMSystemAuthoritModel::kRowCount] = {
        {QStringLiteral("蓝牙"), QStringLiteral("用途：需要使用蓝牙，完成蓝牙打印小票"),
         QN_PICTURE("am_image_authorit_bluetooth"), QN_PICTURE("am_image_authorit_bluetooth_allow")},
        {QStringLiteral("媒体资料库"), QStringLiteral("用途：需要获取您媒体资料库中的音视频，完成客服音视频消息的发送"),
         QN_PICTURE("am_image_authorit_media"), QN_PICTURE("am_image_authorit_media_allow")},
        {QStringLiteral("日历"), QStringLiteral("用途：我们需要获取您的日历来设置提醒"),
         QN_PICTURE("am_image_authorit_calendar"), QN_PICTURE("am_image_authorit_calendar_allow")},
        {QStringLiteral("相机"), QStringLiteral("用途：我们需要通过相机设备实现二维码识别和拍照，完成查询或核销等功能"),
         QN_PICTURE("am_image_authorit_camera"), QN_PICTURE("am_image_authorit_camera_allow")},
        {QStringLiteral("定位(位置)"), QStringLiteral("用途：我们需要通过您的地理位置信息获取您附近的门店"),
         QN_PICTURE("am_image_authorit_location"), QN_PICTURE("am_image_authorit_location_allow")},
        {QStringLiteral("麦克风"), QStringLiteral("用途：我们需要使用您的录音功能来语音聊天"),
         QN_PICTURE("am_image_authorit_audio"), QN_PICTURE("am_image_authorit_audio_allow")},
        {QStringLiteral("相册"), QStringLiteral("用途：我们需要获取您相册中的数据修改用户头像"),
         QN_PICTURE("am_image_authorit_album"), QN_PICTURE("am_image_authorit_album_allow")},
    };
    return rows[index];
}

bool authoritRowExists(int index) { return index >= 0 && index < AMSystemAuthoritModel::kRowCount; }
} // namespace

QString AMSystemAuthoritModel::rowTitle(int index)
{
    return authoritRowExists(index) ? authoritRow(index).title : QString();
}

QString AMSystemAuthoritModel::detailTitle(int index)
{
    // Row 3 gives "相机权限". The check comes first because a bare suffix would otherwise be shown for
    // an index such as 7.
    return authoritRowExists(index) ? rowTitle(index) + QStringLiteral("权限") : QString();
}

QString AMSystemAuthoritModel::purposeText(int index)
{
    return authoritRowExists(index) ? authoritRow(index).purpose : QString();
}

QString AMSystemAuthoritModel::pictureName(int index, bool allow)
{
    if (!authoritRowExists(index))
        return {};
    return allow ? authoritRow(index).pictureAllowed : authoritRow(index).picture;
}
