/*
 * Draws the device list from the slot arrays in gdata and turns a picked button into the current
 * model and address. refreshguibtns writes each used slot's label on its button, and selectslot
 * later parses that caption back, so a slot must be drawn before it is picked. Clicks and
 * refreshguibtns both select through selectslot, whose startgui signal makes the main window show
 * the device.
 */
#include "formchtool.h"

#include "cglobaldata.h"
#include "hextext.h"
#include "profile.h"
#include "protocol.h"
#include "ui_formchtool.h"

FormChTool::FormChTool(QWidget *parent)
    : QWidget(parent), ui(new Ui_FormChTool)
{
    ui->setupUi(this);
    // The position in this array is the slot number; the button names do not follow it.
    QPushButton *const inorder[kSlots] = {
        ui->btnleft48X,   ui->btnleft26X,   ui->btnleft26X_2, ui->btnleft48X_2, ui->btnleft48X_3,
        ui->btnleft48X_4, ui->btnleft48X_5, ui->btnleft48X_6, ui->btnleft48X_7, ui->btnleft48X_8,
        ui->btnleft48X_9, ui->btnleft48X_10, ui->btnleft48X_11};
    for (int n = 0; n < kSlots; ++n) {
        buttons[n] = inorder[n];
        // gdata must exist before this widget is built.
        gdata->slotused[n] = 0;
        gdata->slotfound[n] = 0;   // the online flags outlive a rebuilt list
        buttons[n]->hide();
    }
}

FormChTool::~FormChTool()
{
    delete ui;
}

void FormChTool::refreshguibtns(int btnnums)
{
    for (QPushButton *b : buttons)
        b->hide();
    for (int n = 0; n < kSlots; ++n) {
        if (!gdata->slotused[n])
            continue;
        // Lower-case rgb(): the style-sheet parser ignores an upper-case colour function.
        QString look = gdata->slotfound[n] ? QStringLiteral("color:rgb(0,200,200);")
                                           : QString::fromLatin1(profile::labelunfound);
        if (profile::listonline && gdata->slotonline[n])
            look = QStringLiteral("color: rgb(0, 255, 0);");
        buttons[n]->setStyleSheet(look);
        buttons[n]->setText(gdata->slotlabel(n));
        buttons[n]->show();
    }
    // btnnums counts from 1: 3 checks and selects slot 2, while 0 or 14 only redraws.
    if (btnnums < kRedrawOnly) {
        const int n = btnnums - 1;
        if (n >= 0 && n < kSlots) {
            buttons[n]->setChecked(true);
            // setChecked emits no clicked signal, so the selection is made here.
            selectslot(n);
        }
    }
}

#if PROCCTL_LIST_ONLINE
void FormChTool::setbuttonEn(int en)
{
    for (QPushButton *b : buttons)
        b->setEnabled(en != 0);
}
#endif

// Moves a page channel the 2-input models lack: IN-C/IN-D to IN-B, an output
// beyond the model's last one to OUT1.
static void clampjump(int &jump, int lastchannel)
{
    // With lastchannel 8, 3 becomes 2, 9 becomes 5 and 8 stays.
    if (jump == 3 || jump == 4)
        jump = 2;
    else if (jump > lastchannel)
        jump = 5;
}

// The caption is the only link to the device: the model in the characters
// the build's labels keep it in, the address in the last two.
void FormChTool::selectslot(int s)
{
    const QString caption = buttons[s]->text();
    const QString model = caption.mid(profile::labelmodelpos, profile::labelmodellen);
    // Cuts the build's model name exactly as the caption was cut, so the two can be compared.
    auto key = [](const char *name) {
        return QString::fromLatin1(name).mid(profile::labelmodelpos, profile::labelmodellen);
    };
    if (model == key(profile::modelname48)) {
        gdata->curmodel = proto::kModel48;
    } else if (model == key(profile::modelname26)) {
        gdata->curmodel = proto::kModel26;
        if (profile::movepagechannels) {
            clampjump(gdata->eqjump, 10);
            clampjump(gdata->geqjump, 10);
        }
    } else if (model == key(profile::modelname24)) {
        gdata->curmodel = proto::kModel24;
        if (profile::movepagechannels) {
            clampjump(gdata->eqjump, 8);
            clampjump(gdata->geqjump, 8);
        }
    }
    if (profile::listonline)
        gdata->curslot = byte(s);
    // The address is two hex digits, so device 10 ends in 0a.
    const QByteArray address = hexstrtobytes(caption.right(2));
    gdata->curaddress = address.isEmpty() ? 0 : byte(address.at(0));
    // Comes last because the main window's startgui looks the device up by curmodel and
    // curaddress.
    emit startgui();
}

// setupUi connects these handlers by name, so a button and its handler must be renamed together;
// each argument must match the button's place in inorder.
void FormChTool::on_btnleft48X_clicked() { selectslot(0); }
void FormChTool::on_btnleft26X_clicked() { selectslot(1); }
void FormChTool::on_btnleft26X_2_clicked() { selectslot(2); }
void FormChTool::on_btnleft48X_2_clicked() { selectslot(3); }
void FormChTool::on_btnleft48X_3_clicked() { selectslot(4); }
void FormChTool::on_btnleft48X_4_clicked() { selectslot(5); }
void FormChTool::on_btnleft48X_5_clicked() { selectslot(6); }
void FormChTool::on_btnleft48X_6_clicked() { selectslot(7); }
void FormChTool::on_btnleft48X_7_clicked() { selectslot(8); }
void FormChTool::on_btnleft48X_8_clicked() { selectslot(9); }
void FormChTool::on_btnleft48X_9_clicked() { selectslot(10); }
void FormChTool::on_btnleft48X_10_clicked() { selectslot(11); }
void FormChTool::on_btnleft48X_11_clicked() { selectslot(12); }
