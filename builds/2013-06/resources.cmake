# The 2013-06 build's resources: delays have no switches, the delay page has
# its own header band and strip pictures, and the limiter strips lie on the
# narrow plate that carries the switches' captions.
set(PROCCTL_RES_DROP_FILES
    :/delay/skin/Delay-change.png :/delay/skin/delay.png :/delay/skin/ON.png :/delay/skin/Off.png
    :/limit/skin/limit.png :/limit/skin/ON.png :/limit/skin/Off.png :/limit/skin/limit_a.png
    :/limit/skin/limit_b.png :/limit/skin/limitback_EN.png)
set(PROCCTL_RES_DROP_RULES "QPushButton#delayswitch1")
set(PROCCTL_RES_RENAME
    ":/delay/skin/Delay-change.png=:/delay/skin/delayback.png"
    ":/delay/skin/delay.png=:/delay/skin/delaydelay.png"
    ":/limit/skin/limit.png=:/limit/skin/delaydelaybig.png")
