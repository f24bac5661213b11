// The skin table: every picture of the program's resource tree, with the
// pixel size the widgets that wear it expect and the way skingen draws it.
//
// The table is the one list of skins in the tree.  skingen draws from it,
// resources.qrc and later.qrc list the same paths between them, and
// tst_resources checks that every entry resolves and has the size given
// here.  When a skin is added or resized, change it here, run
// resources/skingen/regenerate.sh and add the file to resources.qrc (or to
// later.qrc, for a skin the 2013-06 build does not carry).
//
// Sizes follow the widgets: a button's picture is the button's size, a
// strip's picture is the strip's size (some strips are a few pixels smaller
// than their picture; style-sheet backgrounds are drawn from the top left
// and clipped).

#ifndef PROCCTL_SKINTABLE_H
#define PROCCTL_SKINTABLE_H

#include <cstddef>

namespace skin {

// How a skin is drawn.  The variant of a look picks its state or flavour:
// for keys 0 = normal, 1 = hover, 2 = pressed, 3 = lit (checked or on);
// the other looks say what their variant means next to their name.
enum class Look {
    Logo,          // the brand mark
    LockCover,     // 0 editing pages, 1 partial lock, 2 full lock, 3 black cover
    MainBack,      // main window body
    OverviewBack,  // overview page panel
    StatusBar,     // status strip under the pages
    MenuBar,       // light menu bar (black menu text)
    Grille,        // tiled perforated panel used behind dialogs and pages
    InStrip,       // overview input strip
    OutStrip,      // overview output strip
    Panel,         // plain recessed panel; 1 = with two control rows
    ChartBack,     // response chart background
    TitlePlate,    // small plate carrying a title
    ButtonBar,     // bar behind a row of channel buttons; variant = divider x (0 none)
    DelayBack,     // delay page header; 0 full page picture, 1 header band only
    DelayStrip,    // delay strip; 0 columns at x 31, 1 columns at x 46
    GainStrip,     // gain strip with the lit level meter
    LimitBack,     // limiter page; 0 short headings, 1 English headings
    LimitStrip,    // limiter strip; 0 neutral, 1 input tint, 2 output tint, 3 narrow (switch)
    PageTab,       // page buttons of the status strip
    DarkKey,       // dark button for light text
    LightKey,      // silver button for black text, lit orange
    DeviceKey,     // device list button
    ToolKey,       // toolbar button with a glyph; 4 = disconnected, 5 = connected
    JumpKey,       // overview page jump with a glyph
    MuteKey,       // tall overview mute key; 3 = muted
    MuteRound,     // round mute button; 3 = muted
    LampKey,       // round switch with a lamp: 0 unlit, 3 lit (polarity / limiter switch)
    RouteChip,     // routing button; variant = input 0..3
    OnlineBadge,   // 0 offline, 1 online
    CircleBadge,   // variant = number of dots
    Toggle,        // vertical on/off switch; the state drawn: 0 on, 1 off
    StepKey,       // small step button with an arrow
    LcdField,      // light edit field (black text); 1 hover, 2 focus
    ComboField,    // dark combo box field
    ComboArrow,    // drop-down arrow
    HGroove,       // horizontal slider groove
    HKnob,         // horizontal slider handle
    VGroove,       // vertical slider or scroll groove
    FaderCap,      // vertical slider handle
    RoundKnob,     // round scroll handle
    LedColumn,     // level meter column; 0 unlit, 1 lit
    Marker,        // curve marker; 0 inactive, 1 active, 2 small
    GroupKey       // key carrying its own label
};

// Glyphs drawn on keys.
enum class Glyph {
    None,
    Mixer,     // overview page
    Gear,      // settings
    Chain,     // channel link
    Copy,      // channel copy
    Padlock,   // lock
    Unlock,    // open padlock
    Port,      // link settings (serial connector)
    Plug,      // connect / disconnect
    Home,      // main window
    Close,     // close
    Bars,      // graphic equaliser
    Bell,      // parametric equaliser
    Left,      // arrows of step keys
    Right,
    Up,
    Down
};

// Where the lamp of a two-state switch is lit: the top centre of a Toggle
// (24 pixels wide), the centre of a LampKey (21 x 22).  Tests read the
// pixels there to see which state a switch shows.
struct Point {
    int x;
    int y;
};
inline constexpr Point toggleLamp{12, 7};
inline constexpr Point lampKeyLamp{10, 11};

struct Spec {
    const char *path;   // resource path without the leading colon
    int width;
    int height;
    Look look;
    int variant;
    Glyph glyph;
    const char *label;  // text drawn into the picture, or nullptr
};

inline constexpr Spec table[] = {
    // --- /back/skin/ -----------------------------------------------------
    {"/back/skin/MQ.png", 37, 37, Look::Logo, 0, Glyph::None, nullptr},
    {"/back/skin/alockchange.png", 1014, 672, Look::LockCover, 0, Glyph::Padlock, "LOCKED"},
    {"/back/skin/amainlock01.png", 855, 610, Look::LockCover, 1, Glyph::Padlock, "LOCKED"},
    {"/back/skin/amainlock02.png", 855, 610, Look::LockCover, 2, Glyph::Padlock, "LOCKED"},
    {"/back/skin/apeqlock01.png", 1014, 250, Look::LockCover, 1, Glyph::Padlock, "LOCKED"},
    {"/back/skin/apeqlock02.png", 891, 280, Look::LockCover, 2, Glyph::Padlock, "LOCKED"},
    {"/back/skin/backall1.png", 570, 100, Look::Panel, 0, Glyph::None, nullptr},
    {"/back/skin/background.png", 1014, 683, Look::MainBack, 0, Glyph::None, nullptr},
    {"/back/skin/backmain.png", 1014, 700, Look::OverviewBack, 0, Glyph::None, nullptr},
    {"/back/skin/backstatus.png", 1014, 32, Look::StatusBar, 0, Glyph::None, nullptr},
    {"/back/skin/blacklock.png", 1014, 700, Look::LockCover, 3, Glyph::Padlock, "LOCKED"},
    {"/back/skin/geqback.png", 423, 273, Look::Grille, 0, Glyph::None, nullptr},
    {"/back/skin/inback.png", 370, 60, Look::InStrip, 0, Glyph::None, nullptr},
    {"/back/skin/menubackground.png", 1014, 25, Look::MenuBar, 0, Glyph::None, nullptr},
    {"/back/skin/outback.png", 467, 60, Look::OutStrip, 0, Glyph::None, nullptr},

    // --- /buttons/skin/ --------------------------------------------------
    {"/buttons/skin/abtn.png", 75, 30, Look::PageTab, 0, Glyph::None, nullptr},
    {"/buttons/skin/abtn1.png", 110, 30, Look::PageTab, 0, Glyph::None, nullptr},
    {"/buttons/skin/abtndown.png", 75, 30, Look::PageTab, 2, Glyph::None, nullptr},
    {"/buttons/skin/abtndown1.png", 110, 30, Look::PageTab, 2, Glyph::None, nullptr},
    {"/buttons/skin/abtnover.png", 75, 30, Look::PageTab, 1, Glyph::None, nullptr},
    {"/buttons/skin/abtnover1.png", 110, 30, Look::PageTab, 1, Glyph::None, nullptr},
    {"/buttons/skin/aonline.png", 90, 20, Look::OnlineBadge, 1, Glyph::None, "ONLINE"},
    {"/buttons/skin/aoutline.png", 90, 20, Look::OnlineBadge, 0, Glyph::None, "OFFLINE"},
    {"/buttons/skin/close.png", 20, 20, Look::ToolKey, 0, Glyph::Close, nullptr},
    {"/buttons/skin/close1.png", 20, 20, Look::ToolKey, 1, Glyph::Close, nullptr},
    {"/buttons/skin/download.png", 42, 37, Look::ToolKey, 0, Glyph::Chain, nullptr},
    {"/buttons/skin/download1.png", 42, 37, Look::ToolKey, 1, Glyph::Chain, nullptr},
    {"/buttons/skin/download2.png", 42, 37, Look::ToolKey, 2, Glyph::Chain, nullptr},
    {"/buttons/skin/excel.png", 42, 37, Look::ToolKey, 0, Glyph::Plug, nullptr},
    {"/buttons/skin/excel1.png", 42, 37, Look::ToolKey, 4, Glyph::Plug, nullptr},
    {"/buttons/skin/excel2.png", 42, 37, Look::ToolKey, 5, Glyph::Plug, nullptr},
    {"/buttons/skin/excel3.png", 42, 37, Look::ToolKey, 1, Glyph::Plug, nullptr},
    {"/buttons/skin/fileopen.png", 42, 37, Look::ToolKey, 0, Glyph::Mixer, nullptr},
    {"/buttons/skin/fileopen1.png", 42, 37, Look::ToolKey, 1, Glyph::Mixer, nullptr},
    {"/buttons/skin/fileopen2.png", 42, 37, Look::ToolKey, 2, Glyph::Mixer, nullptr},
    {"/buttons/skin/help.png", 42, 37, Look::ToolKey, 0, Glyph::Port, nullptr},
    {"/buttons/skin/help1.png", 42, 37, Look::ToolKey, 1, Glyph::Port, nullptr},
    {"/buttons/skin/help2.png", 42, 37, Look::ToolKey, 2, Glyph::Port, nullptr},
    {"/buttons/skin/indelayoff.png", 57, 26, Look::LightKey, 0, Glyph::None, nullptr},
    {"/buttons/skin/indelayon.png", 57, 26, Look::LightKey, 3, Glyph::None, nullptr},
    {"/buttons/skin/ineqon.png", 34, 34, Look::JumpKey, 0, Glyph::Bars, nullptr},
    {"/buttons/skin/ineqon1.png", 34, 34, Look::JumpKey, 2, Glyph::Bars, nullptr},
    {"/buttons/skin/ingainoff.png", 48, 23, Look::LightKey, 0, Glyph::None, nullptr},
    {"/buttons/skin/ingainon.png", 48, 23, Look::LightKey, 3, Glyph::None, nullptr},
    {"/buttons/skin/ingeqon.png", 34, 34, Look::JumpKey, 0, Glyph::Bell, nullptr},
    {"/buttons/skin/ingeqon1.png", 34, 34, Look::JumpKey, 2, Glyph::Bell, nullptr},
    {"/buttons/skin/inmenudef.png", 22, 48, Look::MuteKey, 0, Glyph::None, nullptr},
    {"/buttons/skin/inmuteon.png", 22, 48, Look::MuteKey, 3, Glyph::None, nullptr},
    {"/buttons/skin/leftbutton.png", 79, 34, Look::DeviceKey, 0, Glyph::None, nullptr},
    {"/buttons/skin/leftbutton1.png", 79, 34, Look::DeviceKey, 3, Glyph::None, nullptr},
    {"/buttons/skin/lock.png", 42, 37, Look::ToolKey, 0, Glyph::Padlock, nullptr},
    {"/buttons/skin/lock1.png", 42, 37, Look::ToolKey, 1, Glyph::Padlock, nullptr},
    {"/buttons/skin/lock2.png", 42, 37, Look::ToolKey, 2, Glyph::Padlock, nullptr},
    {"/buttons/skin/main.png", 42, 37, Look::ToolKey, 0, Glyph::Home, nullptr},
    {"/buttons/skin/main1.png", 42, 37, Look::ToolKey, 1, Glyph::Home, nullptr},
    {"/buttons/skin/oncrcone.png", 16, 16, Look::CircleBadge, 1, Glyph::None, nullptr},
    {"/buttons/skin/oncrcthree.png", 16, 16, Look::CircleBadge, 3, Glyph::None, nullptr},
    {"/buttons/skin/oncrctwo.png", 16, 16, Look::CircleBadge, 2, Glyph::None, nullptr},
    {"/buttons/skin/outa.png", 15, 25, Look::RouteChip, 0, Glyph::None, nullptr},
    {"/buttons/skin/outb.png", 15, 25, Look::RouteChip, 1, Glyph::None, nullptr},
    {"/buttons/skin/outc.png", 15, 25, Look::RouteChip, 2, Glyph::None, nullptr},
    {"/buttons/skin/outd.png", 15, 25, Look::RouteChip, 3, Glyph::None, nullptr},
    {"/buttons/skin/outlimitoff.png", 48, 26, Look::LightKey, 0, Glyph::None, nullptr},
    {"/buttons/skin/outlimiton.png", 48, 26, Look::LightKey, 3, Glyph::None, nullptr},
    {"/buttons/skin/savefile.png", 42, 37, Look::ToolKey, 0, Glyph::Copy, nullptr},
    {"/buttons/skin/savefile1.png", 42, 37, Look::ToolKey, 1, Glyph::Copy, nullptr},
    {"/buttons/skin/savefile2.png", 42, 37, Look::ToolKey, 2, Glyph::Copy, nullptr},
    {"/buttons/skin/setting.png", 42, 37, Look::ToolKey, 0, Glyph::Gear, nullptr},
    {"/buttons/skin/setting1.png", 42, 37, Look::ToolKey, 1, Glyph::Gear, nullptr},
    {"/buttons/skin/setting2.png", 42, 37, Look::ToolKey, 2, Glyph::Gear, nullptr},
    {"/buttons/skin/unlock.png", 42, 37, Look::ToolKey, 0, Glyph::Unlock, nullptr},
    {"/buttons/skin/unlock1.png", 42, 37, Look::ToolKey, 1, Glyph::Unlock, nullptr},

    // --- /delay/skin/ ----------------------------------------------------
    {"/delay/skin/Delay-change.png", 919, 584, Look::DelayBack, 0, Glyph::None, "DELAY"},
    // The delay switches' rules name their pictures by the click they offer:
    // "ON.png" while unchecked, "Off.png" while checked or held down, and
    // checked means the channel's delay is on.  A switch shows its state, so
    // the picture at "ON.png" is the switch off (unlit lamp, "OFF", lever
    // down) and the one at "Off.png" the switch on (lit green lamp, "ON",
    // lever up).
    {"/delay/skin/ON.png", 24, 57, Look::Toggle, 1, Glyph::None, "OFF"},
    {"/delay/skin/Off.png", 24, 57, Look::Toggle, 0, Glyph::None, "ON"},
    {"/delay/skin/delay.png", 375, 64, Look::DelayStrip, 0, Glyph::None, nullptr},
    {"/delay/skin/delayback.png", 919, 60, Look::DelayBack, 1, Glyph::None, "DELAY"},
    {"/delay/skin/delaydelay.png", 394, 64, Look::DelayStrip, 1, Glyph::None, nullptr},
    {"/delay/skin/delaydown.png", 16, 18, Look::StepKey, 0, Glyph::Left, nullptr},
    {"/delay/skin/delaydownok.png", 16, 18, Look::StepKey, 2, Glyph::Left, nullptr},
    {"/delay/skin/delayedit.png", 98, 24, Look::LcdField, 0, Glyph::None, nullptr},
    {"/delay/skin/delayslider.png", 71, 20, Look::HGroove, 0, Glyph::None, nullptr},
    {"/delay/skin/delaysliderbtn.png", 20, 17, Look::HKnob, 0, Glyph::None, nullptr},
    {"/delay/skin/delayup.png", 16, 18, Look::StepKey, 0, Glyph::Right, nullptr},
    {"/delay/skin/delayupok.png", 16, 18, Look::StepKey, 2, Glyph::Right, nullptr},

    // --- /eq/skin/ -------------------------------------------------------
    {"/eq/skin/apeqscrollhand.png", 25, 25, Look::RoundKnob, 0, Glyph::None, nullptr},
    {"/eq/skin/apeqscrollhand1.png", 25, 25, Look::RoundKnob, 2, Glyph::None, nullptr},
    {"/eq/skin/apeqscroolback.png", 25, 100, Look::VGroove, 0, Glyph::None, nullptr},
    {"/eq/skin/eq1btn.png", 16, 26, Look::DarkKey, 0, Glyph::None, nullptr},
    {"/eq/skin/eq1btndown.png", 16, 26, Look::DarkKey, 3, Glyph::None, nullptr},
    {"/eq/skin/eqbtns.png", 848, 40, Look::ButtonBar, 0, Glyph::None, nullptr},
    {"/eq/skin/eqbypass.png", 79, 25, Look::LightKey, 3, Glyph::None, nullptr},
    {"/eq/skin/eqbypass1.png", 40, 25, Look::DarkKey, 0, Glyph::None, nullptr},
    {"/eq/skin/eqbypass1ok.png", 40, 25, Look::DarkKey, 3, Glyph::None, nullptr},
    {"/eq/skin/eqcombox.png", 123, 24, Look::ComboField, 0, Glyph::None, nullptr},
    {"/eq/skin/eqcomboxbtn.png", 18, 18, Look::ComboArrow, 0, Glyph::Down, nullptr},
    {"/eq/skin/eqdelaylimit.png", 273, 270, Look::Panel, 0, Glyph::None, nullptr},
    {"/eq/skin/eqdrawback.png", 860, 260, Look::ChartBack, 0, Glyph::None, nullptr},
    {"/eq/skin/eqedit.png", 85, 24, Look::LcdField, 0, Glyph::None, nullptr},
    {"/eq/skin/eqgain.png", 111, 270, Look::Panel, 0, Glyph::None, nullptr},
    {"/eq/skin/eqout.png", 570, 100, Look::Panel, 1, Glyph::None, nullptr},
    {"/eq/skin/eqoutb.png", 160, 270, Look::Panel, 0, Glyph::None, nullptr},
    {"/eq/skin/eqpass.png", 79, 25, Look::LightKey, 0, Glyph::None, nullptr},
    {"/eq/skin/eqset0.png", 40, 25, Look::DarkKey, 0, Glyph::None, nullptr},
    {"/eq/skin/eqset0ok.png", 40, 25, Look::DarkKey, 2, Glyph::None, nullptr},
    {"/eq/skin/eqslider.png", 60, 20, Look::HGroove, 0, Glyph::None, nullptr},
    {"/eq/skin/eqsliderbtn.png", 20, 17, Look::HKnob, 0, Glyph::None, nullptr},

    // --- /gain/skin/ -----------------------------------------------------
    {"/gain/skin/gainback.png", 100, 40, Look::TitlePlate, 0, Glyph::None, "GAIN"},
    {"/gain/skin/gainbtnback.png", 57, 29, Look::DarkKey, 0, Glyph::None, nullptr},
    {"/gain/skin/gainbtndown.png", 18, 16, Look::StepKey, 0, Glyph::Down, nullptr},
    {"/gain/skin/gainbtndownok.png", 18, 16, Look::StepKey, 2, Glyph::Down, nullptr},
    {"/gain/skin/gainbtnover.png", 57, 29, Look::DarkKey, 1, Glyph::None, nullptr},
    {"/gain/skin/gainbtnpress.png", 57, 29, Look::DarkKey, 2, Glyph::None, nullptr},
    {"/gain/skin/gainbtnup.png", 18, 16, Look::StepKey, 0, Glyph::Up, nullptr},
    {"/gain/skin/gainbtnupok.png", 18, 16, Look::StepKey, 2, Glyph::Up, nullptr},
    {"/gain/skin/gainedit.png", 58, 24, Look::LcdField, 0, Glyph::None, nullptr},
    {"/gain/skin/gaingain.png", 75, 484, Look::GainStrip, 0, Glyph::None, nullptr},
    {"/gain/skin/gainlights.png", 14, 134, Look::LedColumn, 0, Glyph::None, nullptr},
    {"/gain/skin/gainlights1.png", 14, 134, Look::LedColumn, 1, Glyph::None, nullptr},
    {"/gain/skin/gainm0.png", 26, 26, Look::MuteRound, 0, Glyph::None, nullptr},
    {"/gain/skin/gainm1.png", 26, 25, Look::MuteRound, 3, Glyph::None, nullptr},
    {"/gain/skin/gainslider.png", 40, 165, Look::VGroove, 1, Glyph::None, nullptr},
    {"/gain/skin/gainsliderbtn.png", 25, 45, Look::FaderCap, 0, Glyph::None, nullptr},
    {"/gain/skin/gainsliderbtnon.png", 25, 45, Look::FaderCap, 2, Glyph::None, nullptr},
    {"/gain/skin/gaintop.png", 885, 40, Look::ButtonBar, 293, Glyph::None, nullptr},

    // --- /geq/skin/ ------------------------------------------------------
    {"/geq/skin/geqbtn.png", 50, 20, Look::DarkKey, 0, Glyph::None, nullptr},
    {"/geq/skin/geqbtnok.png", 50, 20, Look::DarkKey, 2, Glyph::None, nullptr},
    {"/geq/skin/geqbtnover.png", 50, 20, Look::DarkKey, 1, Glyph::None, nullptr},
    {"/geq/skin/geqbypass.png", 20, 20, Look::DarkKey, 0, Glyph::None, nullptr},
    {"/geq/skin/geqbypassok.png", 20, 20, Look::DarkKey, 3, Glyph::None, nullptr},
    {"/geq/skin/geqbypassover.png", 20, 20, Look::DarkKey, 1, Glyph::None, nullptr},
    {"/geq/skin/geqgainback.png", 28, 250, Look::VGroove, 1, Glyph::None, nullptr},
    {"/geq/skin/geqgainbtn.png", 23, 41, Look::FaderCap, 0, Glyph::None, nullptr},
    {"/geq/skin/geqgainbtnok.png", 23, 41, Look::FaderCap, 2, Glyph::None, nullptr},
    {"/geq/skin/geqset0.png", 20, 20, Look::DarkKey, 0, Glyph::None, nullptr},
    {"/geq/skin/geqset0ok.png", 20, 20, Look::DarkKey, 2, Glyph::None, nullptr},
    {"/geq/skin/geqsetall.png", 40, 20, Look::DarkKey, 0, Glyph::None, nullptr},
    {"/geq/skin/geqsetallok.png", 40, 20, Look::DarkKey, 2, Glyph::None, nullptr},
    {"/geq/skin/geqtopbtn.png", 760, 28, Look::ButtonBar, 260, Glyph::None, nullptr},

    // --- /graph/skin/ ----------------------------------------------------
    {"/graph/skin/GEQpoint.png", 12, 12, Look::Marker, 2, Glyph::None, nullptr},
    {"/graph/skin/HoverPoint_active.png", 24, 24, Look::Marker, 1, Glyph::None, nullptr},
    {"/graph/skin/HoverPoint_inactive.png", 24, 24, Look::Marker, 0, Glyph::None, nullptr},

    // --- /limit/skin/ ----------------------------------------------------
    // No rule of any build shows these two; they are drawn as their names say.
    {"/limit/skin/ON.png", 24, 57, Look::Toggle, 0, Glyph::None, "ON"},
    {"/limit/skin/Off.png", 24, 57, Look::Toggle, 1, Glyph::None, "OFF"},
    {"/limit/skin/delaydelaybig.png", 510, 64, Look::LimitStrip, 3, Glyph::None, nullptr},
    {"/limit/skin/limit.png", 546, 67, Look::LimitStrip, 0, Glyph::None, nullptr},
    {"/limit/skin/limit_a.png", 546, 67, Look::LimitStrip, 1, Glyph::None, nullptr},
    {"/limit/skin/limit_b.png", 546, 67, Look::LimitStrip, 2, Glyph::None, nullptr},
    {"/limit/skin/limitback.png", 1014, 700, Look::LimitBack, 0, Glyph::None, "LIMITER"},
    {"/limit/skin/limitback_EN.png", 1014, 700, Look::LimitBack, 1, Glyph::None, "LIMITER"},
    // Shown unchecked / checked by two rules: the overview's polarity
    // buttons (checked = 180 degrees, under the caption "180°") and the
    // 2013-06 limiter page's switches (checked = limiter on, beside the
    // caption for on/off).  So the pictures carry no sign of either role,
    // only the state: a lamp, lit green while checked.
    {"/limit/skin/limitoff.png", 21, 22, Look::LampKey, 0, Glyph::None, nullptr},
    {"/limit/skin/limiton.png", 21, 22, Look::LampKey, 3, Glyph::None, nullptr},
    {"/limit/skin/limitout14.png", 95, 30, Look::GroupKey, 0, Glyph::None, "OUT1-4"},
    {"/limit/skin/limitout1458.png", 95, 30, Look::GroupKey, 0, Glyph::None, "OUT1-8"},
    {"/limit/skin/limitout14ok.png", 95, 30, Look::GroupKey, 1, Glyph::None, "OUT1-4"},
    {"/limit/skin/limitout14over.png", 95, 30, Look::GroupKey, 3, Glyph::None, "OUT1-4"},
    {"/limit/skin/limitout58.png", 95, 30, Look::GroupKey, 0, Glyph::None, "OUT5-8"},
    {"/limit/skin/limitout58ok.png", 95, 30, Look::GroupKey, 1, Glyph::None, "OUT5-8"},
    {"/limit/skin/limitout58over.png", 95, 30, Look::GroupKey, 3, Glyph::None, "OUT5-8"},

    // --- /setview/skin/ --------------------------------------------------
    {"/setview/skin/asetbtn.png", 95, 30, Look::DarkKey, 0, Glyph::None, nullptr},
    {"/setview/skin/asetbtn1.png", 95, 30, Look::DarkKey, 1, Glyph::None, nullptr},
    {"/setview/skin/asetbtn2.png", 95, 30, Look::DarkKey, 2, Glyph::None, nullptr},
    {"/setview/skin/asetedit.png", 130, 24, Look::LcdField, 0, Glyph::None, nullptr},
    {"/setview/skin/asetedit1.png", 130, 24, Look::LcdField, 1, Glyph::None, nullptr},
    {"/setview/skin/asetedit2.png", 130, 24, Look::LcdField, 2, Glyph::None, nullptr},
    {"/setview/skin/setconnect.png", 100, 30, Look::DarkKey, 0, Glyph::None, nullptr},
    {"/setview/skin/setconnectdown.png", 100, 30, Look::DarkKey, 2, Glyph::None, nullptr},
};

inline constexpr std::size_t count = sizeof(table) / sizeof(table[0]);

} // namespace skin

#endif // PROCCTL_SKINTABLE_H
