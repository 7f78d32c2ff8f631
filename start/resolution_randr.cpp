#include "start/resolution_randr.h"

#include <QGuiApplication>
#include <algorithm>
#include <cmath>

// Xlib's headers define macros (None, Status, Bool, ...) that clash with Qt's names, so
// they come after every Qt header.
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace pwk {

namespace {

// Xlib reports errors of asynchronous requests through one process-wide handler whose
// default ends the program. While one of our connections is open, the handler below notes
// the first error on it and ignores the rest.
Display* beobachtet = nullptr;
int ersterFehler = 0;  // error code; 0: none

int fehlerMerken(Display* d, XErrorEvent* e) {
    if (d == beobachtet && ersterFehler == 0) ersterFehler = e->error_code;
    return 0;
}

// A connection of our own to the X display, with the error handler above for its life.
class Verbindung {
public:
    explicit Verbindung(const QByteArray& name) : d_(XOpenDisplay(name.isEmpty() ? nullptr : name.constData())) {
        if (!d_) return;
        alterHandler_ = XSetErrorHandler(fehlerMerken);
        beobachtet = d_;
        ersterFehler = 0;
        int ereignisBasis = 0;
        int fehlerBasis = 0;
        // Without the extension the version stays 0.0 and nothing below asks RandR.
        if (XRRQueryExtension(d_, &ereignisBasis, &fehlerBasis)) {
            if (!XRRQueryVersion(d_, &major_, &minor_)) major_ = minor_ = 0;
        }
        wurzel_ = XDefaultRootWindow(d_);
        schirm_ = XDefaultScreen(d_);
    }
    ~Verbindung() {
        if (!d_) return;
        XSync(d_, False);
        beobachtet = nullptr;
        XSetErrorHandler(alterHandler_);
        XCloseDisplay(d_);
    }
    Verbindung(const Verbindung&) = delete;
    Verbindung& operator=(const Verbindung&) = delete;

    Display* d() const { return d_; }
    Window wurzel() const { return wurzel_; }
    int schirm() const { return schirm_; }
    bool randr(int minor) const { return d_ && (major_ > 1 || (major_ == 1 && minor_ >= minor)); }

    // Waits until the server has handled every request; true when none failed since the
    // last call.
    bool ohneFehler() const {
        XSync(d_, False);
        const bool ok = ersterFehler == 0;
        ersterFehler = 0;
        return ok;
    }

private:
    Display* d_;
    XErrorHandler alterHandler_ = nullptr;
    Window wurzel_ = 0;
    int schirm_ = 0;
    int major_ = 0;
    int minor_ = 0;
};

// Other clients wait while the screen and the CRTC are changed one after the other.
class ServerSperre {
public:
    explicit ServerSperre(Display* d) : d_(d) { XGrabServer(d_); }
    ~ServerSperre() {
        XUngrabServer(d_);
        XFlush(d_);
    }
    ServerSperre(const ServerSperre&) = delete;
    ServerSperre& operator=(const ServerSperre&) = delete;

private:
    Display* d_;
};

struct XFrei {
    void operator()(XRRScreenResources* r) const { XRRFreeScreenResources(r); }
    void operator()(XRROutputInfo* o) const { XRRFreeOutputInfo(o); }
    void operator()(XRRCrtcInfo* c) const { XRRFreeCrtcInfo(c); }
};
using Ressourcen = std::unique_ptr<XRRScreenResources, XFrei>;
using AusgangInfo = std::unique_ptr<XRROutputInfo, XFrei>;
using CrtcInfo = std::unique_ptr<XRRCrtcInfo, XFrei>;

// The "current" form (RandR 1.3) does not probe the outputs, which can take seconds on
// real hardware; probing is the fallback when it knows no modes yet.
Ressourcen ressourcen(const Verbindung& v, bool proben) {
    return Ressourcen(v.randr(3) && !proben ? XRRGetScreenResourcesCurrent(v.d(), v.wurzel())
                                            : XRRGetScreenResources(v.d(), v.wurzel()));
}

// The output the service works on, with the screen resources its data lives in.
struct Hauptausgang {
    Ressourcen res;
    RROutput id = 0;
    AusgangInfo info;
};

// The primary output; where none is set (or it is not connected), the first connected
// output that shows a picture, else the first connected one.
std::optional<Hauptausgang> ausgangSuchen(const Verbindung& v, bool proben) {
    Hauptausgang h;
    h.res = ressourcen(v, proben);
    if (!h.res) return std::nullopt;
    const XRRScreenResources& r = *h.res;
    const RROutput primaer = v.randr(3) ? XRRGetOutputPrimary(v.d(), v.wurzel()) : 0;
    RROutput mitBild = 0;
    RROutput verbunden = 0;
    for (int k = 0; k < r.noutput; ++k) {
        AusgangInfo info(XRRGetOutputInfo(v.d(), h.res.get(), r.outputs[k]));
        if (!info || info->connection != RR_Connected) continue;
        if (r.outputs[k] == primaer) {
            h.id = primaer;
            h.info = std::move(info);
            return h;
        }
        if (!verbunden) verbunden = r.outputs[k];
        if (!mitBild && info->crtc) mitBild = r.outputs[k];
    }
    h.id = mitBild ? mitBild : verbunden;
    if (!h.id) return std::nullopt;
    h.info.reset(XRRGetOutputInfo(v.d(), h.res.get(), h.id));
    if (!h.info) return std::nullopt;
    return h;
}

std::optional<Hauptausgang> hauptausgang(const Verbindung& v) {
    if (!v.randr(2)) return std::nullopt;
    std::optional<Hauptausgang> h = ausgangSuchen(v, false);
    if ((!h || h->info->nmode == 0) && v.randr(3)) h = ausgangSuchen(v, true);
    return h;
}

const XRRModeInfo* modusInfo(const XRRScreenResources& r, RRMode id) {
    for (int k = 0; k < r.nmode; ++k) {
        if (r.modes[k].id == id) return &r.modes[k];
    }
    return nullptr;
}

// Bits per pixel of the screen's default depth, as the server stores its pixels.
int bitsProPixel(const Verbindung& v) {
    const int tiefe = XDefaultDepth(v.d(), v.schirm());
    int bits = tiefe;
    int n = 0;
    if (XPixmapFormatValues* formate = XListPixmapFormats(v.d(), &n)) {
        for (int k = 0; k < n; ++k) {
            if (formate[k].depth == tiefe) bits = formate[k].bits_per_pixel;
        }
        XFree(formate);
    }
    return bits;
}

// Refresh rate in whole hertz from the mode's timings; 0 without timings.
int hertz(const XRRModeInfo& m) {
    double zeilen = m.vTotal;
    if (m.modeFlags & RR_DoubleScan) zeilen *= 2;
    if (m.modeFlags & RR_Interlace) zeilen /= 2;
    if (m.hTotal == 0 || zeilen <= 0) return 0;
    return static_cast<int>(std::lround(static_cast<double>(m.dotClock) / (m.hTotal * zeilen)));
}

Anzeigemodus modus(const XRRModeInfo& m, int bits) {
    return Anzeigemodus{static_cast<int>(m.width), static_cast<int>(m.height), bits, hertz(m)};
}

struct Rechteck {
    int x = 0;
    int y = 0;
    int breite = 0;
    int hoehe = 0;
};

// The screen area a CRTC covers with a mode of the given size, turned as the CRTC is.
Rechteck flaeche(const XRRCrtcInfo& c, unsigned breite, unsigned hoehe) {
    const bool quer = (c.rotation & (RR_Rotate_90 | RR_Rotate_270)) != 0;
    return Rechteck{c.x, c.y, static_cast<int>(quer ? hoehe : breite), static_cast<int>(quer ? breite : hoehe)};
}

bool passt(const Rechteck& r, int breite, int hoehe) { return r.x + r.breite <= breite && r.y + r.hoehe <= hoehe; }

Status crtcSetzen(const Verbindung& v, XRRScreenResources* res, RRCrtc crtc, const XRRCrtcInfo& wie, RRMode modus) {
    return XRRSetCrtcConfig(v.d(), res, crtc, CurrentTime, wie.x, wie.y, modus, wie.rotation, wie.outputs,
                            wie.noutput);
}

Status crtcAus(const Verbindung& v, XRRScreenResources* res, RRCrtc crtc) {
    return XRRSetCrtcConfig(v.d(), res, crtc, CurrentTime, 0, 0, 0, RR_Rotate_0, nullptr, 0);
}

}  // namespace

RandrAnzeige::RandrAnzeige(QByteArray anzeigename) : name_(std::move(anzeigename)) {}

bool RandrAnzeige::verfuegbar(const QByteArray& anzeigename) {
    const Verbindung v(anzeigename);
    return v.randr(2);
}

std::vector<Anzeigemodus> RandrAnzeige::modi() const {
    const Verbindung v(name_);
    const std::optional<Hauptausgang> h = hauptausgang(v);
    if (!h) return {};
    const int bits = bitsProPixel(v);
    std::vector<Anzeigemodus> liste;
    for (int k = 0; k < h->info->nmode; ++k) {
        if (const XRRModeInfo* m = modusInfo(*h->res, h->info->modes[k])) liste.push_back(modus(*m, bits));
    }
    return liste;
}

std::optional<Anzeigemodus> RandrAnzeige::aktuell() const {
    const Verbindung v(name_);
    const std::optional<Hauptausgang> h = hauptausgang(v);
    if (!h || !h->info->crtc) return std::nullopt;
    const CrtcInfo c(XRRGetCrtcInfo(v.d(), h->res.get(), h->info->crtc));
    if (!c || !c->mode) return std::nullopt;
    const XRRModeInfo* m = modusInfo(*h->res, c->mode);
    if (!m) return std::nullopt;
    return modus(*m, bitsProPixel(v));
}

Wechselantwort RandrAnzeige::wechseln(const Anzeigemodus& gewuenscht) {
    const Verbindung v(name_);
    const std::optional<Hauptausgang> h = hauptausgang(v);
    if (!h || !h->info->crtc || gewuenscht.bits != bitsProPixel(v)) return Wechselantwort::Fehlgeschlagen;
    XRRScreenResources* res = h->res.get();
    const RRCrtc crtc = h->info->crtc;

    const XRRModeInfo* ziel = nullptr;
    for (int k = 0; k < h->info->nmode && !ziel; ++k) {
        const XRRModeInfo* m = modusInfo(*res, h->info->modes[k]);
        if (m && modus(*m, gewuenscht.bits) == gewuenscht) ziel = m;
    }
    if (!ziel) return Wechselantwort::Fehlgeschlagen;

    const CrtcInfo alt(XRRGetCrtcInfo(v.d(), res, crtc));
    if (!alt || alt->noutput < 1) return Wechselantwort::Fehlgeschlagen;
    if (alt->mode == ziel->id) return Wechselantwort::Gewechselt;

    // The screen becomes the smallest that holds every lit CRTC, this one with its new mode,
    // as a desktop of one monitor expects: switching to 800 x 600 makes the desktop that size.
    const Rechteck neu = flaeche(*alt, ziel->width, ziel->height);
    int breite = neu.x + neu.breite;
    int hoehe = neu.y + neu.hoehe;
    for (int k = 0; k < res->ncrtc; ++k) {
        if (res->crtcs[k] == crtc) continue;
        const CrtcInfo andere(XRRGetCrtcInfo(v.d(), res, res->crtcs[k]));
        if (!andere || !andere->mode) continue;
        breite = std::max(breite, andere->x + static_cast<int>(andere->width));
        hoehe = std::max(hoehe, andere->y + static_cast<int>(andere->height));
    }
    // The server judges the largest size itself (and refuses a larger one with an error).
    int minB = 0, minH = 0, maxB = 0, maxH = 0;
    if (XRRGetScreenSizeRange(v.d(), v.wurzel(), &minB, &minH, &maxB, &maxH)) {
        breite = std::max(breite, minB);
        hoehe = std::max(hoehe, minH);
    }

    const int altB = XDisplayWidth(v.d(), v.schirm());
    const int altH = XDisplayHeight(v.d(), v.schirm());
    const int altMmB = XDisplayWidthMM(v.d(), v.schirm());
    const int altMmH = XDisplayHeightMM(v.d(), v.schirm());
    const bool neueGroesse = breite != altB || hoehe != altH;
    // The CRTC's sizes are already turned as it is.
    const Rechteck vorher{alt->x, alt->y, static_cast<int>(alt->width), static_cast<int>(alt->height)};
    // The CRTC is switched off first when its old picture would not fit the new screen.
    const bool erstAus = alt->mode && !passt(vorher, breite, hoehe);

    bool ok = true;
    {
        const ServerSperre sperre(v.d());
        v.ohneFehler();
        if (erstAus) ok = crtcAus(v, res, crtc) == RRSetConfigSuccess && v.ohneFehler();
        if (ok && neueGroesse) {
            // The physical size keeps the screen's dots per millimetre.
            const int mmB = altB > 0 ? static_cast<int>(std::lround(static_cast<double>(breite) * altMmB / altB)) : 0;
            const int mmH = altH > 0 ? static_cast<int>(std::lround(static_cast<double>(hoehe) * altMmH / altH)) : 0;
            XRRSetScreenSize(v.d(), v.wurzel(), breite, hoehe, std::max(mmB, 1), std::max(mmH, 1));
            ok = v.ohneFehler();
        }
        if (ok) ok = crtcSetzen(v, res, crtc, *alt, ziel->id) == RRSetConfigSuccess && v.ohneFehler();
        if (!ok) {
            // Back to the state before: the old screen size (which the CRTC's old picture
            // fits), then the old mode. A request the server refused changed nothing, so
            // repeating the old state is harmless.
            if (neueGroesse) XRRSetScreenSize(v.d(), v.wurzel(), altB, altH, altMmB, altMmH);
            if (erstAus) crtcSetzen(v, res, crtc, *alt, alt->mode);
            v.ohneFehler();
        }
    }
    if (!ok) return Wechselantwort::Fehlgeschlagen;

    // The server's own word on what the CRTC shows now.
    const CrtcInfo danach(XRRGetCrtcInfo(v.d(), res, crtc));
    return danach && danach->mode == ziel->id ? Wechselantwort::Gewechselt : Wechselantwort::Fehlgeschlagen;
}

std::unique_ptr<Anzeige> randr_anzeige_des_programms() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    QByteArray name;
#if QT_CONFIG(xcb)
    // The display Qt shows the program on, which a "-display" argument may have chosen.
    if (const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr) {
        if (Display* d = x11->display()) name = XDisplayString(d);
    }
#endif
    if (!RandrAnzeige::verfuegbar(name)) return nullptr;
    return std::make_unique<RandrAnzeige>(name);
}

}  // namespace pwk
