// 2013-06 build: serial link only. It takes the 2013-11 build's shell, link
// and device-list differences, without that build's configuration file;
// what it does otherwise is set after them.
#pragma once

#include "../2013-11/buildconfig.h"

#undef PROCCTL_BUILD_NAME
#define PROCCTL_BUILD_NAME "procctl-early"

#undef PROCCTL_HAS_CONFIGFILE
#define PROCCTL_HAS_CONFIGFILE 0

// ---- Channel and EQ pages: the 2013-11 build's, but the EQ dialog's lower
// lock cover one pixel higher, the limiter switched on and off per channel
// (byte 0 of its record) instead of taking a knee type, and a delay page
// without switches.
#undef PROCCTL_EQ_LOWER_COVER
#define PROCCTL_EQ_LOWER_COVER 30, 299, 1000, 281
#undef PROCCTL_LIMIT_SWITCHES
#define PROCCTL_LIMIT_SWITCHES 1
// Delays have no on/off state: no switches on the delay page, none in the
// record, none in the delay command (the page has its own form).
#undef PROCCTL_DELAY_SWITCHES
#define PROCCTL_DELAY_SWITCHES 0
// ---- end of channel and EQ pages ----

// ---- Fonts of the main window's page buttons and menu bar.
#define PROCCTL_PAGEBUTTON_FONT "华文宋体"
#define PROCCTL_PAGEBUTTON_FONT_SIZE 14
#define PROCCTL_MENUBAR_FONT "宋体"
#define PROCCTL_MENUBAR_FONT_SIZE 12

// ---- Texts: this build's wording where it differs from the full build's,
// keyed by place (see builds/textplaces.h).
#undef PROCCTL_TEXTS
#define PROCCTL_TEXTS(X) \
    X(main_disconnectaction, "断开串口") \
    X(main_settingswindow, "设置窗口") \
    X(main_comshowonline, "连机中...") \
    X(main_comshowoffline, "脱机中") \
    X(main_comshowloading, "导入数据...") \
    X(record_onlinename, "联机数据") \
    X(main_refreshfailedtitle, "刷请程式列表失败") \
    X(main_refreshfailedtext, "不能更新程式列表\n请先联机！！！") \
    X(tool_help, "help") \
    X(tool_open, "main") \
    X(tool_set, "set") \
    X(tool_save, "save") \
    X(tool_lock, "lock") \
    X(tool_download, "link") \
    X(tool_excel, "connect") \
    X(tool_comdialogtitle, "COM INFO") \
    X(tool_refreshfailedtitle, "刷新程式列表失败") \
    X(tool_refreshfailedtext, "不能刷新程式列表\n请先联机！！！") \
    X(link_group7, "链接设置") \
    X(link_group10, "输出链接") \
    X(link_progress, "设置链接信息...") \
    X(link_failedtitle, "设置链接失败") \
    X(link_failedtext, "请再试一次") \
    X(copy_source, "源") \
    X(copy_destination, "目标") \
    X(copy_inputs, "拷贝 输入") \
    X(copy_outputs, "拷贝 输出") \
    X(copy_inputsprogress, "拷贝数据中...") \
    X(copy_offlinetitle, "Can't Copy Data") \
    X(copy_offlinetext, "Please Connect First") \
    X(copy_outputsprogress, "Copy data...") \
    X(copy_failedtitle, "Copy Data Failed") \
    X(copy_failedtext, "please try again") \
    X(name_title, "Input New Name") \
    X(name_cancel, "退出") \
    X(name_accept, "确定") \
    X(name_number, "新的地址:") \
    X(name_name, "新的程式名（用英文字符和数字）：") \
    X(lock_levela, "能看，但不能改变，能控制静音。") \
    X(lock_levelb, "不能改变也不能观看，能控制静音") \
    X(lock_levelc, "不能改变，也不能控制静音") \
    X(lock_unlockemptytitle, "密码不能为空") \
    X(lock_unlockemptytext, "请输入密码！") \
    X(lock_unlockdonetext, "该设备已解锁 \n 你能再次设密码！！！") \
    X(lock_lockemptytitle, "密码不能为空") \
    X(lock_questiontext, "你确定要加锁?") \
    X(lock_donetext, "该设备已加锁\n请牢记密码") \
    X(overview_bypass, "bypass") \
    X(eq_highbessel12, "贝塞尔 12") \
    X(eq_highbessel24, "贝塞尔  24") \
    X(eq_highbessel36, "贝塞尔 36") \
    X(eq_highbessel48, "贝塞尔 48") \
    X(eq_bypassall, "全部直通") \
    X(eqbtns_phasetype, "相位 EQ") \
    X(showdraw_bypass, "直       通") \
    X(curve_bypass, "直         通") \
    X(set_label_5, "程式序号:") \
    X(set_label_13, "当前数据:") \
    X(set_label_6, "设备型号:") \
    X(set_btnconnect, "No Device") \
    X(set_btnloadcurdata, "导入数据") \
    X(set_btn_loadprogram, "导入程式") \
    X(set_btnloadcurdata_3, "保存单个到PC") \
    X(set_btnloadfrompc, "从PC导入单个") \
    X(set_btnreset, "恢复出厂设置") \
    X(set_btnloadcurdata_4, "保存所有到PC") \
    X(set_btnloadcurdata_5, "从PC导入所有") \
    X(set_groupbox_7, "锁设置信息") \
    X(set_groupbox_5, "设置新的LOG图标") \
    X(set_pushbutton_51, "导入LOG") \
    X(set_pushbutton_61, "修改") \
    X(set_presetstab, "预设效果") \
    X(set_statusonline, "联机中...") \
    X(set_dataonline, "连线数据") \
    X(set_refreshofflinetitle, "刷新程式失败") \
    X(set_refreshofflinetext, "不能刷新程式列表\n请先联机") \
    X(set_refreshprogress, "刷新程式列表") \
    X(set_loadcurrentprogress, "下载当前数据...") \
    X(set_recallmissingtitle, "程式不能下载") \
    X(set_recallmissingtext, "这个程式不存在") \
    X(set_recallprogresslabel, "调用程式...") \
    X(set_recallfailedtitle, "程式下载失败") \
    X(set_storefailedtitle, "程式保存失败") \
    X(set_readprogramprogress, "加载程式设置数据...") \
    X(set_savemissingtitle, "程式不能下载") \
    X(set_savemissingtext, "这个程式不存在") \
    X(set_savefailedtitle, "不能保存到电脑") \
    X(set_loadpresettitle, "预置程式不能重设 ") \
    X(set_loadpresettext, "预置程式不能重设 \n请再选择一次") \
    X(set_writefailedtitle, "下载程式失败") \
    X(set_deletepresettext, "预设程式不能删除\n请再选择一次") \
    X(set_deletemissingtext, "这个程式不存在") \
    X(set_deleterunningtext, "这个程式正在运行") \
    X(set_deletequestiontext, "删除这个程式吗?") \
    X(set_deletefailedtitle, "删除程式失败") \
    X(set_resetquestiontitle, "程式复位") \
    X(set_resetquestiontext, "复位所有程式吗?") \
    X(set_resetprogress, "复位中...") \
    X(set_resetfailedtitle, "程式复位失败") \
    X(set_logoofflinetitle, "不能加载商标") \
    X(set_logoreadtitle, "读文件") \
    X(set_logoreadtext, "不能读文件%1: %2.") \
    X(set_logosendtitle, "不能修改商标") \
    X(set_logodonetitle, "修改商标成功") \
    X(set_logodonetext, "重新设置，你能看到新的商标") \
    X(set_allwritetext, "不能写文件%1: %2.") \
    X(set_allsavefailedtitle, "不能保存到电脑") \
    X(set_readallprogresstitle, "下载所有程式...") \
    X(set_readallprogresslabel, " ::下载数据中...") \
    X(set_allreadtitle, "读文件") \
    X(set_allreadtext, "不能读文件%1: %2.") \
    X(set_allsizetitle, "下载文件错误") \
    X(set_allsizetext, "这个文件不完整\n请再选择一次") \
    X(set_writeallprogresstitle, "写数据中...") \
    X(set_writeallprogresslabel, " ::写数据中...")

// ---- program page and channel dialogs: as the 2013-11 build ----
#include "../2013-11/programpage.h"
