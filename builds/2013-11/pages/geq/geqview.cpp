// The view update of the graphic-EQ page in the two earlier builds: the page
// keeps its own channel; the overview's choice applies only when it jumps here.
#include "formgeq.h"

#include "modellayout.h"

#include "protocol.h"

#include <QPushButton>

void FormGeq::updategeqview(int guitype)
{
    view.run(
        guitype, [this]() { updategeqlock(); },
        [this, guitype]() {
            // A channel the model lacks would send edits for it: back to IN-A.
            if (!modelhaschannel(guitype, channel)) {
                switchchannel(0);
                chbuttons[0]->setChecked(true);
            }
            updatenewdata();
        },
        [this](int type) {
            for (int k = 0; k < proto::kChannels; ++k)
                chbuttons[k]->setVisible(modelhaschannel(type, k));
        });
}
