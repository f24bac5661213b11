// The process-wide objects of the shell: the pages, set by the main window's
// constructor, and the three dialogs, set by main. Never reassigned.
#pragma once

class FormMainView;
class FormGain;
class FormDelay;
class FormGeq;
class FormEq;
class FormLimit;
class FormSetView;
class DialogAbout;
class DialogCom;
class forsettcpip;

extern FormMainView *mainview;
extern FormGain *gainview;
extern FormDelay *delayview;
extern FormGeq *geqview;
extern FormEq *eqview;
extern FormLimit *limitview;
extern FormSetView *setview;

extern DialogAbout *aboutdlg;
extern DialogCom *comdlg;
// Defined only in the builds with a TCP/IP link.
extern forsettcpip *tcpdlg;
