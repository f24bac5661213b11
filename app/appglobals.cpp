/*
 * Gives the page and dialog pointers their storage, each null until startup assigns it.
 */
#include "appglobals.h"

FormMainView *mainview = nullptr;
FormGain *gainview = nullptr;
FormDelay *delayview = nullptr;
FormGeq *geqview = nullptr;
FormEq *eqview = nullptr;
FormLimit *limitview = nullptr;
FormSetView *setview = nullptr;

DialogAbout *aboutdlg = nullptr;
DialogCom *comdlg = nullptr;
