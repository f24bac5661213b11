// The EQ dialog's pieces in the two earlier builds: a view update keeps the
// dialog's own channel.
#include "formeq.h"

// The overview's stored channel applies only when it asks for the dialog.
int FormEq::viewchannel() const
{
    return curchannel;
}

void FormEq::viewjump()
{
}
