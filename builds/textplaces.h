// Texts that one build words differently from another, keyed by the place
// that shows them (a control, a message box's title or text, a progress
// text), not by the text: one text can be worded differently at different
// places. Each entry holds the full build's text; a build's profile
// (builds/<build>/profile.cpp) lists its own wording as {place, "text"}, and
// every place reads its text through placetext().
#pragma once

#include <QString>

#define PROCCTL_TEXT_PLACES(X) \
    /* Main window */ \
    X(main_disconnectaction, "断开连接") \
    X(main_settingswindow, "设置 窗口") \
    X(main_comshowonline, "在线...") \
    X(main_comshowoffline, "脱机") \
    X(main_comshowloading, "加载数据...") \
    X(record_onlinename, "Online Data") \
    X(main_refreshfailedtitle, "更新程式失败") \
    X(main_refreshfailedtext, "不能更新程式列表\n请先联机") \
    /* Toolbar */ \
    X(tool_help, "帮助") \
    X(tool_open, "主窗口") \
    X(tool_set, "设置") \
    X(tool_save, "保存") \
    X(tool_lock, "加锁") \
    X(tool_download, "链接") \
    X(tool_excel, "联机") \
    X(tool_comdialogtitle, "串口信息") \
    X(tool_refreshfailedtitle, "更新程式失败") \
    X(tool_refreshfailedtext, "不能更新程式列表\n请先联机") \
    /* Link dialog */ \
    X(link_group7, "链接控制") \
    X(link_group10, "输入链接") \
    X(link_progress, "Set Link Info...") \
    X(link_failedtitle, "Copy Data Failed") \
    X(link_failedtext, "please try again") \
    /* Copy dialog */ \
    X(copy_source, "Source") \
    X(copy_destination, "Destination") \
    X(copy_inputs, "拷贝输入") \
    X(copy_outputs, "拷贝输出") \
    X(copy_inputsprogress, "拷贝数据...") \
    X(copy_offlinetitle, "不能拷贝数据") \
    X(copy_offlinetext, "请先联机") \
    X(copy_outputsprogress, "拷贝数据...") \
    X(copy_failedtitle, "拷贝数据失败") \
    X(copy_failedtext, "请再试一次") \
    /* Program name dialog */ \
    X(name_title, "输入新名称") \
    X(name_cancel, "取消") \
    X(name_accept, "是") \
    X(name_number, "新序号:") \
    X(name_name, "程式名") \
    /* Device lock dialog */ \
    X(lock_levela, "只能看和控制静音") \
    X(lock_levelb, "只能控制静音") \
    X(lock_levelc, "不能改变，不能控制静音") \
    X(lock_unlockemptytitle, "密码为空") \
    X(lock_unlockemptytext, "请输入密码") \
    X(lock_unlockdonetext, "设备没有加锁\n 你可以重新设置密码") \
    X(lock_lockemptytitle, "密码为空") \
    X(lock_questiontext, "你确定设置加锁吗?") \
    X(lock_donetext, "设备已加锁\n请记住密码") \
    /* Overview, EQ dialog, band strips, response curves */ \
    X(overview_bypass, "直通") \
    X(eq_highbessel12, "贝塞尔  12") \
    X(eq_highbessel24, "贝塞尔   24") \
    X(eq_highbessel36, "贝塞尔  36") \
    X(eq_highbessel48, "贝塞尔  48") \
    X(eq_bypassall, "全直通") \
    X(eqbtns_phasetype, "相位开关") \
    X(showdraw_bypass, "直        通") \
    X(curve_bypass, "直     通") \
    /* Program page */ \
    X(set_label_5, "程式序号：") \
    X(set_label_13, "当前数据：") \
    X(set_label_6, "设备型号：") \
    X(set_btnconnect, "没有设备") \
    X(set_btnloadcurdata, "加载数据") \
    X(set_btn_loadprogram, "加载程式") \
    X(set_btnloadcurdata_3, "保存到电脑") \
    X(set_btnloadfrompc, "从电脑加载") \
    X(set_btnreset, "重设程式") \
    X(set_btnloadcurdata_4, "保存所有到电脑") \
    X(set_btnloadcurdata_5, "从电脑加载所有") \
    X(set_groupbox_7, "锁设置") \
    X(set_groupbox_5, "设置新的LOGO标志") \
    X(set_pushbutton_51, "导入LOGO") \
    X(set_pushbutton_61, "Mody") \
    X(set_presetstab, "预设程式") \
    X(set_statusonline, "联机...") \
    X(set_dataonline, "联机数据") \
    X(set_refreshofflinetitle, "更新程式失败") \
    X(set_refreshofflinetext, "不能更新程式列表\n请先联机") \
    X(set_refreshprogress, "更新程式列表") \
    X(set_loadcurrentprogress, "加载当前数据...") \
    X(set_recallmissingtitle, "不能够加载当前数据") \
    X(set_recallmissingtext, "程式不存在") \
    X(set_recallprogresslabel, "调用...") \
    X(set_recallfailedtitle, "程式加载失败") \
    X(set_storefailedtitle, "保存程式失败") \
    X(set_readprogramprogress, "加载设备程式数据...") \
    X(set_savemissingtitle, "不能加载程式") \
    X(set_savemissingtext, "程式不存在") \
    X(set_savefailedtitle, "不能够保存到电脑 ") \
    X(set_loadpresettitle, "预设程式不能重设 ") \
    X(set_loadpresettext, "预设程式不能重设  \n请再选择") \
    X(set_writefailedtitle, "下载程式失败 ") \
    X(set_deletepresettext, "预设程式不能删除 \n请再选择") \
    X(set_deletemissingtext, "程式不存在") \
    X(set_deleterunningtext, "程式运行中") \
    X(set_deletequestiontext, "你确定删除这个程式吗?") \
    X(set_deletefailedtitle, "程式删除失败 ") \
    X(set_resetquestiontitle, "重置程式") \
    X(set_resetquestiontext, "确定重置所有程式吗?") \
    X(set_resetprogress, "重置中...") \
    X(set_resetfailedtitle, "重置失败 ") \
    X(set_logoofflinetitle, "不能加载Log") \
    X(set_logoreadtitle, "Read File") \
    X(set_logoreadtext, "Cannot read file %1: %2.") \
    X(set_logosendtitle, "不能修改Log") \
    X(set_logodonetitle, "修改成功") \
    X(set_logodonetext, "重启设备，你能看到新的图标") \
    X(set_allwritetext, "不能写文件 %1: %2.") \
    X(set_allsavefailedtitle, "不能保存到电脑 ") \
    X(set_readallprogresstitle, "加载所有程式数据...") \
    X(set_readallprogresslabel, " ::加载数据...") \
    X(set_allreadtitle, "Read File") \
    X(set_allreadtext, "Cannot read file %1: %2.") \
    X(set_allsizetitle, "Load File Error ") \
    X(set_allsizetext, "This File is not integrity \nPlease Select Again") \
    X(set_writeallprogresstitle, "写数据...") \
    X(set_writeallprogresslabel, " ::写数据...")

namespace profile {

enum class textplace {
#define PROCCTL_TEXT_ENUM(place, text) place,
    PROCCTL_TEXT_PLACES(PROCCTL_TEXT_ENUM)
#undef PROCCTL_TEXT_ENUM
};

// A build's own wording at a place.
struct wording {
    textplace place;
    const char *text;
};
// The build's wording where it differs from the full build's: `ownwordings`
// entries from `ownwording` (defined in the build's profile).
extern const wording *const ownwording;
extern const int ownwordings;

// The build's text at a place (defined in builds/profile.cpp).
QString placetext(textplace place);

} // namespace profile
