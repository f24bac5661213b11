# The 2013-06 build's resources: delays have no switches, and the delay page
# has its own header band and strip pictures.
set(PROCCTL_RES_DROP_FILES
    :/delay/skin/Delay-change.png :/delay/skin/delay.png :/delay/skin/ON.png :/delay/skin/Off.png)
set(PROCCTL_RES_DROP_RULES "QPushButton#delayswitch1")
set(PROCCTL_RES_RENAME
    ":/delay/skin/Delay-change.png=:/delay/skin/delayback.png"
    ":/delay/skin/delay.png=:/delay/skin/delaydelay.png")
