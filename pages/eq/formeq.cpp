#include "formeq.h"

#include "channellinks.h"
#include "delayunits.h"
#include "formeqbtns.h"
#include "lockcover.h"
#include "modellayout.h"
#include "pageicon.h"
#include "pagewindows.h"
#include "typedentry.h"
#include "ui_formeq.h"

#include "ccurvewidget.h"
#include "cglobaldata.h"
#include "commands.h"
#include "formeqdraw.h"
#include "freqgrid.h"
#include "numbertext.h"
#include "textplaces.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRegion>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {

const int kTopGain = 520;
const int kFreqLow = 35;
const int kFreqTop = 398;
const int kLowPassPoint = 9;
const int kHighPassPoint = 10;
const int kViewTop = 6;
const char *const kMuteOn = "background-image:url(:/gain/skin/gainm1.png);";
const char *const kMuteOff = "background-image:url(:/gain/skin/gainm0.png);";

bool isoutput(int ch)
{
    return ch >= proto::kInputs && ch < proto::kChannels;
}

// This page's delay texts: each step rounded to single precision.
struct delaytexts {
    float msec, metres, feet;
};
delaytexts delayof(int steps)
{
    delaytexts t;
    t.msec = float(steps * 0.021);
    t.metres = float(double(t.msec) * 0.344427);
    t.feet = float(double(t.metres) * 3.2808399);
    return t;
}

}

FormEq::FormEq(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::FormEq)
{
    // Before the form: its gain box takes the page's locale when made.
    setLocale(numbertext::locale());
    ui->setupUi(this);
    // The high-pass slope box's Bessel items, as this build words them.
    ui->cbxHPFSlopehigh->setItemText(1, profile::placetext(profile::textplace::eq_highbessel12));
    ui->cbxHPFSlopehigh->setItemText(4, profile::placetext(profile::textplace::eq_highbessel24));
    ui->cbxHPFSlopehigh->setItemText(7, profile::placetext(profile::textplace::eq_highbessel36));
    ui->cbxHPFSlopehigh->setItemText(10, profile::placetext(profile::textplace::eq_highbessel48));
    ui->btneqbypassall->setText(profile::placetext(profile::textplace::eq_bypassall));
    setpageicon(this);
    sldrdelaymi = ui->sldrdelaymi;
    QPushButton *const buttons[12] = {ui->btnina, ui->btninb, ui->btninc, ui->btnind,
                                      ui->btnout1, ui->btnout2, ui->btnout3, ui->btnout4,
                                      ui->btnout5, ui->btnout6, ui->btnout7, ui->btnout8};
    std::copy(std::begin(buttons), std::end(buttons), chbuttons);

    ui->widgetoutaa->setGeometry(30, 478, 570, 100);
    ui->widgetoutaa->hide();
    // The scroll slider reaches 15 pixels into the strips' viewport and lies
    // over it, as the form stacks them: the strips leave that edge free, so
    // its whole handle takes the mouse and no band button is under it.
    ui->vlSlidereqview->setRange(0, kViewTop);
    ui->vlSlidereqview->setValue(kViewTop);
    ui->vlSliderGain->setRange(0, kTopGain);
    ui->sldreqfreqlow->setRange(kFreqLow, kFreqTop);
    ui->sldreqfreqhigh->setRange(kFreqLow, kFreqTop);
    ui->sldreqfreqhigh->setValue(40);
    for (QSlider *s : {ui->sldrdelaymi, ui->sldrdelayme, ui->sldrdelayfe})
        s->setRange(0, kDelayTop);
    // The three delay sliders form a ring; a slider set to its own value
    // reports nothing, so one pass ends it.
    connect(ui->sldrdelaymi, &QSlider::valueChanged, ui->sldrdelayme, &QSlider::setValue);
    connect(ui->sldrdelayme, &QSlider::valueChanged, ui->sldrdelayfe, &QSlider::setValue);
    connect(ui->sldrdelayfe, &QSlider::valueChanged, ui->sldrdelaymi, &QSlider::setValue);
    connect(ui->sldreqfreqlow, &QSlider::valueChanged, this, &FormEq::onsldreqfreqlow);
    connect(ui->sldreqfreqhigh, &QSlider::valueChanged, this, &FormEq::onsldreqfreqhigh);
    curchannel = 0;
    gdata->peqchannel = 0;

    Formeqbtns *strips = ui->widgeteqbtn;
    connect(strips, &Formeqbtns::peqredraw, this, &FormEq::peqredraw);
    connect(strips, &Formeqbtns::peqredrawallbtns, this, &FormEq::peqredrawallbtns);
    connect(strips, &Formeqbtns::peqredrawbypass, this, &FormEq::peqredrawbypass);
    FormEqDraw *chart = ui->widgetdraw;
    connect(chart, &FormEqDraw::btnschangevalue, strips, &Formeqbtns::btnschangegainvalue);
    connect(chart, &FormEqDraw::btnschanged, strips, &Formeqbtns::btnschanged);
    connect(chart, &FormEqDraw::btnschanged, this, &FormEq::btnschanged);
    connect(chart, &FormEqDraw::btnscutchangevalue, this, &FormEq::btnscutchangevalue);

    sendtimer = new QTimer(this);
    sendtimer->setObjectName(QStringLiteral("sendtimer"));
    sendtimer->setInterval(kSendInterval);
    connect(sendtimer, &QTimer::timeout, this, &FormEq::timetosend);
    // Each filter edited in the batch goes out for the output it was edited
    // on, with what the record holds then; no command is ever built for an
    // input. The batch names a filter as channel * 2 + filter.
    crossovers.bind(sendtimer, [](const QList<int> &keys) {
        for (int key : keys)
            if (isoutput(key / 2))
                sendcrossover(key / 2, key % 2);
    });
    mutes.bind(sendtimer, [](const QList<int> &channels) {
        for (int ch : channels)
            sendgain(ch);
    });
    cutfilter = kHighPass;
    nosend = false;
    ui->widgetpeqlockback->setGeometry(0, 0, 1014, 250);
    ui->widgetpeqlockback_2->setGeometry(coverplace(profile::eqlowercover));
    ui->widgetpeqlockback->hide();
    ui->widgetpeqlockback_2->hide();
    if (!profile::typedderivedunits) {
        // Metres, feet and the crossover frequencies only show what the sliders hold.
        for (QLineEdit *box : {ui->Editdelayme, ui->Editdelayfe, ui->Editeqfreqlow, ui->Editeqfreqhigh})
            box->setEnabled(false);
        returnpressesnobutton(this);
    }
    showineffect(ui->Editdelaymi, [this]() { return delaytext(delayof(ui->sldrdelaymi->value()).msec); });
    showineffect(ui->lineEdit, [this]() { return double(float(ui->vlSliderGain->value()) / 10.0f - 40.0f); });
}

FormEq::~FormEq()
{
    endshowineffect(this);
    delete ui;
}

CCurveWidget *FormEq::curve() const
{
    return ui->widgetdraw->curvewidget();
}

void FormEq::repaintcurve()
{
    if (CCurveWidget *c = curve())
        c->update();
}

// ---- Channel selection and loading --------------------------------------

void FormEq::selectchannel(int ch)
{
    curchannel = ch;
    gdata->peqchannel = ch;
    gdata->nosendpeq = 1;
    // Shown before the load waits: a newer selection made meanwhile shows
    // its own channel after this one.
    chbuttons[ch]->setChecked(true);
    showcrossover(isoutput(ch));
    updatenewdata();
}

// The crossover panel covers the lower part of the strips' viewport, which
// reaches 10 pixels further left: that part is cut off with it, so nothing of
// the strips under the panel shows or takes the mouse beside it.
void FormEq::showcrossover(bool on)
{
    ui->widgetoutaa->setVisible(on);
    QWidget *viewport = ui->widgeteqbtns;
    if (on)
        viewport->setMask(QRegion(0, 0, viewport->width(), ui->widgetoutaa->y() - viewport->y()));
    else
        viewport->clearMask();
}

void FormEq::channelbutton(int k)
{
    gdata->eqjump = k;
    selectchannel(k - 1);
}

void FormEq::updateeq()
{
    // A jump outside 1..12 names no channel: the page stays where it is.
    const int n = gdata->eqjump;
    if (n < 1 || n > proto::kChannels)
        return;
    selectchannel(n - 1);
}

void FormEq::updatepeqview(int guitype)
{
    if (guitype < 0 || guitype > 2) {
        updatepeqlock();
        viewjump();
        return;
    }
    view.run(
        guitype, [this]() { updatepeqlock(); },
        [this, guitype]() {
            const int ch = viewchannel();
            selectchannel(modelhaschannel(guitype, ch) ? ch : 0);
        },
        [this](int type) {
            for (int ch = 0; ch < proto::kChannels; ++ch)
                chbuttons[ch]->setVisible(modelhaschannel(type, ch));
        });
}

void FormEq::updatenewdata()
{
    const int ch = curchannel;
    if (!gdata->curdevice || ch < 0 || ch >= proto::kChannels)
        return;
    const int ticket = loads.start();
    const QPointer<FormEq> self(this);
    gdata->nosendpeq = 1;
    Formeqbtns *strips = ui->widgeteqbtn;
    strips->updateeqtypes(ch);
    strips->updateeqfreq(ch);
    // The strips wait here; a channel selected meanwhile has loaded the whole
    // dialog, and this load writes no more of it.
    strips->updateeqgain(ch);
    if (!self || !loads.newest(ticket))
        return;
    strips->updateeqq(ch);
    strips->updateeqbypass(ch);
    updategainmute();
    gdata->nosenddelay = 1;
    ui->sldrdelaymi->setValue(gdata->curdevice->delaycode(ch));
    gdata->nosenddelay = 0;
    // A slider that already held the value wrote no text.
    showdelay(ui->sldrdelaymi->value());
    updateoutphase(ch);
    ui->btneqbypassall->setChecked((gdata->curdevice->flags[ch] & 0x01) != 0);
    repaintcurve();
    // A load under a shown cover may have enabled controls by band type.
    if (!ui->widgetpeqlockback_2->isHidden())
        updatepeqlock();
    if (gdata->nosendpeq) {
        if (!loads.wait(this, ticket, 150))
            return;
        gdata->nosendpeq = 0;
    }
}

void FormEq::updategainmute()
{
    const int ch = curchannel;
    if (!gdata->curdevice || ch < 0 || ch >= proto::kChannels)
        return;
    gdata->nosendgain = 1;
    ui->vlSliderGain->setValue(gdata->curdevice->gains[ch].gain);
    gdata->nosendgain = 0;
    ui->btngainm->setStyleSheet(QLatin1String(gdata->curdevice->gains[ch].mute ? kMuteOn : kMuteOff));
}

// ---- Lock covers ----------------------------------------------------------

void FormEq::updatepeqlock()
{
    const CDeviceData *dev = gdata->curdevice;
    const bool locked = dev && dev->online && (dev->lockstate == 1 || dev->lockstate == 3);
    if (locked) {
        ui->widgetpeqlockback->raise();
        ui->widgetpeqlockback_2->raise();
    }
    showlockcover(ui->widgetpeqlockback, locked);
    showlockcover(ui->widgetpeqlockback_2, locked);
    // The strips scrolled out of the viewport lie outside the cover but could
    // still take the focus.
    ui->widgeteqbtn->setEnabled(!locked);
    // The cover gives back what it took; the band types say what stays off.
    if (!locked)
        ui->widgeteqbtn->applytypestates();
}

// ---- Curve and band strips -----------------------------------------------

void FormEq::peqredrawallbtns()
{
    if (CCurveWidget *c = curve())
        c->updateallpoints();
}

void FormEq::peqredraw(int btnnum)
{
    if (CCurveWidget *c = curve())
        c->showpointinfo(btnnum);
}

void FormEq::peqredrawbypass()
{
    repaintcurve();
}

void FormEq::btnschanged(int btns)
{
    if (btns < 0)
        return;
    ui->vlSlidereqview->setValue(btns <= 2 ? 6 : btns <= 5 ? 3 : 0);
}

void FormEq::on_vlSlidereqview_valueChanged(int value)
{
    if (value < 0 || value > kViewTop)
        return;
    ui->widgeteqbtn->setGeometry(0, 50 * value - 300, 580, 450);
}

// ---- Gain and mute ----------------------------------------------------------

// Gain is stored and sent by the gain page, which this page only asks.
void FormEq::on_vlSliderGain_valueChanged(int value)
{
    const float tenth = float(value) / 10.0f;
    ui->lineEdit->setValue(double(tenth - 40.0f));
    if (!gdata->nosendgain)
        emit sendtogainview(curchannel, value);
}

void FormEq::on_btnup_clicked()
{
    stepslider(ui->vlSliderGain, 1);
}

void FormEq::on_btndown_clicked()
{
    stepslider(ui->vlSliderGain, -1);
}

void FormEq::on_lineEdit_editingFinished()
{
    // The box bounds its value; one that is not finite counts as none.
    const double x = ui->lineEdit->value();
    const double code = std::isfinite(x) ? 400.0 + std::trunc(10.0 * x) : 400.0;
    ui->vlSliderGain->setValue(int(std::min(std::max(code, 0.0), double(kTopGain))));
}

void FormEq::on_btngainm_clicked()
{
    CDeviceData *dev = gdata->curdevice;
    const int ch = curchannel;
    const int mute = dev->gains[ch].mute ? 0 : 1;
    ui->btngainm->setStyleSheet(QLatin1String(mute ? kMuteOn : kMuteOff));
    dev->gains[ch].mute = byte(mute);
    // Refused while the gain page's sending is suppressed: sent once it ends.
    if (gdata->nosendgain)
        mutes.hold(ch);
    else
        sendgain(ch);
    linkmute();
}

void FormEq::linkmute()
{
    followmute(curchannel);
}

// ---- Delay ------------------------------------------------------------------

void FormEq::showdelay(int value)
{
    const delaytexts t = delayof(value);
    ui->Editdelaymi->setText(delaytext(t.msec));
    ui->Editdelayme->setText(delaytext(t.metres));
    ui->Editdelayfe->setText(delaytext(t.feet));
}

void FormEq::on_sldrdelaymi_valueChanged(int value)
{
    showdelay(value);
    if (!gdata->nosenddelay)
        emit sendtodelayview(curchannel, value);
}

void FormEq::on_btndelaymiup_clicked() { stepslider(ui->sldrdelaymi, 1); }
void FormEq::on_btndelaymeup_clicked() { stepslider(ui->sldrdelayme, 1); }
void FormEq::on_btndelayfeup_clicked() { stepslider(ui->sldrdelayfe, 1); }
void FormEq::on_btndelaymidown_clicked() { stepslider(ui->sldrdelaymi, -1); }
void FormEq::on_btndelaymedown_clicked() { stepslider(ui->sldrdelayme, -1); }
void FormEq::on_btndelayfedown_clicked() { stepslider(ui->sldrdelayfe, -1); }

void FormEq::stepslider(QSlider *s, int delta)
{
    s->setValue(s->value() + delta);
}

void FormEq::typeddelay(Unit unit)
{
    static const DelayUnit units[3] = {DelayUnit::Milliseconds, DelayUnit::Metres, DelayUnit::Feet};
    QLineEdit *const boxes[3] = {ui->Editdelaymi, ui->Editdelayme, ui->Editdelayfe};
    QSlider *const sliders[3] = {ui->sldrdelaymi, ui->sldrdelayme, ui->sldrdelayfe};
    // Leaving the box is not an entry: only Return or Enter applies it.
    if (!boxes[unit]->hasFocus())
        return;
    const int steps = delaystepsfor(boxes[unit]->text(), units[unit]);
    if (steps > kDelayTop) {
        sliders[unit]->setValue(kDelayTop);
        if (!gdata->nosenddelay)
            emit sendtodelayview(curchannel, kDelayTop);
        const delaytexts t = delayof(kDelayTop);
        const float top[3] = {t.msec, t.metres, t.feet};
        boxes[unit]->setText(delaytext(top[unit]));
        return;
    }
    if (!gdata->nosenddelay) {
        emit sendtodelayview(curchannel, steps);
        sliders[unit]->setValue(steps);
    }
}

// ---- Bypass all -------------------------------------------------------------

void FormEq::on_btneqbypassall_clicked()
{
    CDeviceData *dev = gdata->curdevice;
    const int ch = gdata->peqchannel;
    if (ch < 0 || ch >= proto::kChannels)
        return;
    const int b = (dev->flags[ch] & 0x01) ? 0 : 1;
    dev->flags[ch] = byte((dev->flags[ch] & 0xF0) | b);
    repaintcurve();
    sendeqbypass(0);
    if (channellinked(ch))
        for (int m : linkmembers(ch))
            dev->flags[m] = byte((dev->flags[m] & 0xF0) | b);
    emit peqbypassalltomain();
}

// ---- Crossover ----------------------------------------------------------------

void FormEq::updateoutphase(int cur)
{
    if (!isoutput(cur))
        return;
    const int o = cur - proto::kInputs;
    const CDeviceData *dev = gdata->curdevice;
    nosend = true;
    ui->cbxHPFSlopelow->setCurrentIndex(dev->lpf[o].slope);
    ui->sldreqfreqlow->setValue(dev->lpf[o].freq);
    ui->cbxHPFSlopehigh->setCurrentIndex(dev->hpf[o].slope);
    ui->sldreqfreqhigh->setValue(dev->hpf[o].freq);
    nosend = false;
    // Sliders that already held the values wrote no text.
    ui->Editeqfreqlow->setText(QString::number(float(freqtable[ui->sldreqfreqlow->value()]), 'f', 1));
    ui->Editeqfreqhigh->setText(QString::number(float(freqtable[ui->sldreqfreqhigh->value()]), 'f', 1));
}

void FormEq::countcrossover(Filter filter, int weight)
{
    cutfilter = filter;
    for (int i = 0; i < weight; ++i)
        crossovers.count(curchannel * 2 + filter);
}

// The low-pass index stays above the stored high-pass index and the other
// way round; a slider pushed past the other filter stops one index short.
void FormEq::onsldreqfreqlow(int value)
{
    if (!isoutput(curchannel))
        return;
    const int o = curchannel - proto::kInputs;
    CDeviceData *dev = gdata->curdevice;
    if (value <= dev->hpf[o].freq) {
        ui->sldreqfreqlow->setValue(dev->hpf[o].freq + 1);
        return;
    }
    ui->Editeqfreqlow->setText(QString::number(float(freqtable[value]), 'f', 1));
    if (nosend)
        return;
    dev->lpf[o].freq = value;
    if (CCurveWidget *c = curve())
        c->showpointinfo(kLowPassPoint);
    countcrossover(kLowPass, 1);
    linklpffreq(value);
}

void FormEq::onsldreqfreqhigh(int value)
{
    if (!isoutput(curchannel))
        return;
    const int o = curchannel - proto::kInputs;
    CDeviceData *dev = gdata->curdevice;
    if (value >= dev->lpf[o].freq) {
        ui->sldreqfreqhigh->setValue(dev->lpf[o].freq - 1);
        return;
    }
    ui->Editeqfreqhigh->setText(QString::number(float(freqtable[value]), 'f', 1));
    if (nosend)
        return;
    dev->hpf[o].freq = value;
    if (CCurveWidget *c = curve())
        c->showpointinfo(kHighPassPoint);
    // A high-pass frequency change counts as two edits.
    countcrossover(kHighPass, 2);
    linkhpffreq(value);
}

void FormEq::on_cbxHPFSlopelow_currentIndexChanged(int index)
{
    if (nosend || !isoutput(curchannel) || index < 0)
        return;
    gdata->curdevice->lpf[curchannel - proto::kInputs].slope = byte(index);
    countcrossover(kLowPass, 1);
    linklpfslope(index);
    repaintcurve();
}

void FormEq::on_cbxHPFSlopehigh_currentIndexChanged(int index)
{
    if (nosend || !isoutput(curchannel) || index < 0)
        return;
    gdata->curdevice->hpf[curchannel - proto::kInputs].slope = byte(index);
    countcrossover(kHighPass, 1);
    linkhpfslope(index);
    repaintcurve();
}

void FormEq::on_btnupeqfreqlow_clicked() { stepslider(ui->sldreqfreqlow, 1); }
void FormEq::on_btndowneqfreqlow_clicked() { stepslider(ui->sldreqfreqlow, -1); }
void FormEq::on_btnupeqfreqhigh_clicked() { stepslider(ui->sldreqfreqhigh, 1); }
void FormEq::on_btndowneqfreqhigh_clicked() { stepslider(ui->sldreqfreqhigh, -1); }

void FormEq::typedcrossover(Filter filter)
{
    QLineEdit *box = filter == kLowPass ? ui->Editeqfreqlow : ui->Editeqfreqhigh;
    QSlider *s = filter == kLowPass ? ui->sldreqfreqlow : ui->sldreqfreqhigh;
    if (!box->hasFocus())
        return;
    bool ok = false;
    double x = box->text().trimmed().toDouble(&ok);
    if (!ok || std::isnan(x))
        x = 0.0;
    x = std::min(std::max(x, 0.0), 1e6);
    const int index = freqtoindex(float(x) - 0.005f);
    s->setValue(std::min(index, filter == kLowPass ? kFreqTop : kFreqTop - 1));
}

void FormEq::btnscutchangevalue(int btnnum, int freqvalue)
{
    if (!isoutput(curchannel))
        return;
    if (btnnum == 0)
        ui->sldreqfreqlow->setValue(freqvalue);
    else if (btnnum == 1)
        ui->sldreqfreqhigh->setValue(freqvalue);
}

// Only the edited output's mask is followed; the linked outputs are not sent.
void FormEq::linkhpffreq(int value)
{
    if (channellinked(curchannel))
        for (int m : linkmembers(curchannel))
            gdata->curdevice->hpf[m - proto::kInputs].freq = value;
}

void FormEq::linklpffreq(int value)
{
    if (channellinked(curchannel))
        for (int m : linkmembers(curchannel))
            gdata->curdevice->lpf[m - proto::kInputs].freq = value;
}

void FormEq::linkhpfslope(int value)
{
    if (channellinked(curchannel))
        for (int m : linkmembers(curchannel))
            gdata->curdevice->hpf[m - proto::kInputs].slope = byte(value);
}

void FormEq::linklpfslope(int value)
{
    if (channellinked(curchannel))
        for (int m : linkmembers(curchannel))
            gdata->curdevice->lpf[m - proto::kInputs].slope = byte(value);
}

void FormEq::timetosend()
{
    if (!gdata || !gdata->curdevice)
        return;
    crossovers.tick(false);
    mutes.tick(gdata->nosendgain != 0);
}

// ---- Keys and closing ---------------------------------------------------------

void FormEq::closeEvent(QCloseEvent *event)
{
    hidepage(gdata->wineq);
    event->ignore();
}

void FormEq::reject()
{
    if (gdata->wineq)
        hidepage(gdata->wineq);
    else
        QDialog::reject();
}

void FormEq::on_btnina_clicked() { channelbutton(1); }
void FormEq::on_btninb_clicked() { channelbutton(2); }
void FormEq::on_btninc_clicked() { channelbutton(3); }
void FormEq::on_btnind_clicked() { channelbutton(4); }
void FormEq::on_btnout1_clicked() { channelbutton(5); }
void FormEq::on_btnout2_clicked() { channelbutton(6); }
void FormEq::on_btnout3_clicked() { channelbutton(7); }
void FormEq::on_btnout4_clicked() { channelbutton(8); }
void FormEq::on_btnout5_clicked() { channelbutton(9); }
void FormEq::on_btnout6_clicked() { channelbutton(10); }
void FormEq::on_btnout7_clicked() { channelbutton(11); }
void FormEq::on_btnout8_clicked() { channelbutton(12); }
