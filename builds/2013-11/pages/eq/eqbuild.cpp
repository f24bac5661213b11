// The EQ dialog's pieces in the two earlier builds: a view update keeps the
// dialog's own channel, and the lower lock cover reaches the right edge (its
// rectangle is the build's profile value).
#include "formeq.h"

#include "buildconfig.h"
#include "ui_formeq.h"

void FormEq::placecovers()
{
    ui->widgetpeqlockback->setGeometry(0, 0, 1014, 250);
    ui->widgetpeqlockback_2->setGeometry(QRect(PROCCTL_EQ_LOWER_COVER));
}

// The overview's stored channel applies only when it asks for the dialog.
int FormEq::viewchannel() const
{
    return curchannel;
}

void FormEq::viewjump()
{
}
