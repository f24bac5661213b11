// The 2013-06 build's own profile values (declared and explained in
// builds/profile.h); the values it shares with the 2013-11 build are in
// builds/earlier/profile.cpp.
#include "profile.h"
#include "textplaces.h"

#include <iterator>

namespace profile {

// ---- Main window ----
const char *const pagebuttonfont = "华文宋体";
// The constants outside the unnamed namespace get external linkage from their declarations in
// profile.h. A const at namespace scope that the header does not declare stays private to this
// file, so a name changed here alone would still compile but fail at link time wherever it is
// used.
const int pagebuttonfontsize = 14;
// A family name is only a request: where the system has no such font, Qt picks another, and the
// text still shows but may take a different width. The Chinese literals in this file also depend
// on the encoding it is saved in; saving it in another one would garble them.
const char *const menubarfont = "宋体";
const int menubarfontsize = 12;

// ---- EQ dialog and limiter page: the lock covers ----
// Out to the right edge, one pixel higher than the 2013-11 build's.
const rect eqlowercover = {30, 299, 1000, 281};
// The upper one over the whole top of the page, the lower one over the
// remaining output rows; together over every channel strip.
const rect limitcovers[2] = {{0, 0, 1014, 491}, {340, 490, 600, 491}};

// ---- Texts: this build's wording where it differs from the full build's ----
namespace {
// Each row ties one place in the program to the text shown there, so places with like meanings are
// worded separately: main_comshowonline and set_statusonline differ, while the recall, save and
// delete rows for a missing program repeat the same sentence. Changing one row leaves the others
// as they are. The markers %1 and %2 in the file error texts have to survive any rewording, since
// they stand for values filled in at run time. Line feeds and runs of spaces, as in the bypass
// labels, are part of the text.
const wording kOwn[] = {
    {textplace::main_disconnectaction, "断开串口"},
    {textplace::main_settingswindow, "设置窗口"},
    {textplace::main_comshowonline, "连机中..."},
    {textplace::main_comshowoffline, "脱机中"},
    {textplace::main_comshowloading, "导入数据..."},
    {textplace::record_onlinename, "联机数据"},
    {textplace::main_refreshfailedtitle, "刷请程式列表失败"},
    {textplace::main_refreshfailedtext, "不能更新程式列表\n请先联机！！！"},
    {textplace::tool_help, "help"},
    {textplace::tool_open, "main"},
    {textplace::tool_set, "set"},
    {textplace::tool_save, "save"},
    {textplace::tool_lock, "lock"},
    {textplace::tool_download, "link"},
    {textplace::tool_excel, "connect"},
    {textplace::tool_comdialogtitle, "COM INFO"},
    {textplace::tool_refreshfailedtitle, "刷新程式列表失败"},
    {textplace::tool_refreshfailedtext, "不能刷新程式列表\n请先联机！！！"},
    {textplace::link_group7, "链接设置"},
    {textplace::link_group10, "输出链接"},
    {textplace::link_progress, "设置链接信息..."},
    {textplace::link_failedtitle, "设置链接失败"},
    {textplace::link_failedtext, "请再试一次"},
    {textplace::copy_source, "源"},
    {textplace::copy_destination, "目标"},
    {textplace::copy_inputs, "拷贝 输入"},
    {textplace::copy_outputs, "拷贝 输出"},
    {textplace::copy_inputsprogress, "拷贝数据中..."},
    {textplace::copy_offlinetitle, "Can't Copy Data"},
    {textplace::copy_offlinetext, "Please Connect First"},
    {textplace::copy_outputsprogress, "Copy data..."},
    {textplace::copy_failedtitle, "Copy Data Failed"},
    {textplace::copy_failedtext, "please try again"},
    {textplace::name_title, "Input New Name"},
    {textplace::name_cancel, "退出"},
    {textplace::name_accept, "确定"},
    {textplace::name_number, "新的地址:"},
    {textplace::name_name, "新的程式名（用英文字符和数字）："},
    {textplace::lock_levela, "能看，但不能改变，能控制静音。"},
    {textplace::lock_levelb, "不能改变也不能观看，能控制静音"},
    {textplace::lock_levelc, "不能改变，也不能控制静音"},
    {textplace::lock_unlockemptytitle, "密码不能为空"},
    {textplace::lock_unlockemptytext, "请输入密码！"},
    {textplace::lock_unlockdonetext, "该设备已解锁 \n 你能再次设密码！！！"},
    {textplace::lock_lockemptytitle, "密码不能为空"},
    {textplace::lock_questiontext, "你确定要加锁?"},
    {textplace::lock_donetext, "该设备已加锁\n请牢记密码"},
    {textplace::overview_bypass, "bypass"},
    {textplace::eq_highbessel12, "贝塞尔 12"},
    {textplace::eq_highbessel24, "贝塞尔  24"},
    {textplace::eq_highbessel36, "贝塞尔 36"},
    {textplace::eq_highbessel48, "贝塞尔 48"},
    {textplace::eq_bypassall, "全部直通"},
    {textplace::eqbtns_phasetype, "相位 EQ"},
    {textplace::showdraw_bypass, "直       通"},
    {textplace::curve_bypass, "直         通"},
    {textplace::set_label_5, "程式序号:"},
    {textplace::set_label_13, "当前数据:"},
    {textplace::set_label_6, "设备型号:"},
    {textplace::set_btnconnect, "No Device"},
    {textplace::set_btnloadcurdata, "导入数据"},
    {textplace::set_btn_loadprogram, "导入程式"},
    {textplace::set_btnloadcurdata_3, "保存单个到PC"},
    {textplace::set_btnloadfrompc, "从PC导入单个"},
    {textplace::set_btnreset, "恢复出厂设置"},
    {textplace::set_btnloadcurdata_4, "保存所有到PC"},
    {textplace::set_btnloadcurdata_5, "从PC导入所有"},
    {textplace::set_groupbox_7, "锁设置信息"},
    {textplace::set_groupbox_5, "设置新的LOG图标"},
    {textplace::set_pushbutton_51, "导入LOG"},
    {textplace::set_pushbutton_61, "修改"},
    {textplace::set_presetstab, "预设效果"},
    {textplace::set_statusonline, "联机中..."},
    {textplace::set_dataonline, "连线数据"},
    {textplace::set_refreshofflinetitle, "刷新程式失败"},
    {textplace::set_refreshofflinetext, "不能刷新程式列表\n请先联机"},
    {textplace::set_refreshprogress, "刷新程式列表"},
    {textplace::set_loadcurrentprogress, "下载当前数据..."},
    {textplace::set_recallmissingtitle, "程式不能下载"},
    {textplace::set_recallmissingtext, "这个程式不存在"},
    {textplace::set_recallprogresslabel, "调用程式..."},
    {textplace::set_recallfailedtitle, "程式下载失败"},
    {textplace::set_storefailedtitle, "程式保存失败"},
    {textplace::set_readprogramprogress, "加载程式设置数据..."},
    {textplace::set_savemissingtitle, "程式不能下载"},
    {textplace::set_savemissingtext, "这个程式不存在"},
    {textplace::set_savefailedtitle, "不能保存到电脑"},
    {textplace::set_loadpresettitle, "预置程式不能重设 "},
    {textplace::set_loadpresettext, "预置程式不能重设 \n请再选择一次"},
    {textplace::set_writefailedtitle, "下载程式失败"},
    {textplace::set_deletepresettext, "预设程式不能删除\n请再选择一次"},
    {textplace::set_deletemissingtext, "这个程式不存在"},
    {textplace::set_deleterunningtext, "这个程式正在运行"},
    {textplace::set_deletequestiontext, "删除这个程式吗?"},
    {textplace::set_deletefailedtitle, "删除程式失败"},
    {textplace::set_resetquestiontitle, "程式复位"},
    {textplace::set_resetquestiontext, "复位所有程式吗?"},
    {textplace::set_resetprogress, "复位中..."},
    {textplace::set_resetfailedtitle, "程式复位失败"},
    {textplace::set_logoofflinetitle, "不能加载商标"},
    {textplace::set_logoreadtitle, "读文件"},
    {textplace::set_logoreadtext, "不能读文件%1: %2."},
    {textplace::set_logosendtitle, "不能修改商标"},
    {textplace::set_logodonetitle, "修改商标成功"},
    {textplace::set_logodonetext, "重新设置，你能看到新的商标"},
    {textplace::set_allwritetext, "不能写文件%1: %2."},
    {textplace::set_allsavefailedtitle, "不能保存到电脑"},
    {textplace::set_readallprogresstitle, "下载所有程式..."},
    {textplace::set_readallprogresslabel, " ::下载数据中..."},
    {textplace::set_allreadtitle, "读文件"},
    {textplace::set_allreadtext, "不能读文件%1: %2."},
    {textplace::set_allsizetitle, "下载文件错误"},
    {textplace::set_allsizetext, "这个文件不完整\n请再选择一次"},
    {textplace::set_writeallprogresstitle, "写数据中..."},
    {textplace::set_writeallprogresslabel, " ::写数据中..."},
};
} // namespace
// The table itself is private to this file; other sources reach it through this pointer to its
// first row. The pointer carries no length, so it has to be used together with the count below.
const wording *const ownwording = kOwn;
// Taken from the array itself, so a row added or removed above is counted without further change.
// No closing row marks the table's end: valid indexes run from 0 to ownwordings - 1. The count has
// to be formed here, where the array's full type is known, because std::size does not accept a
// plain pointer.
const int ownwordings = int(std::size(kOwn));

} // namespace profile
