#include "editors/SkinFromPicture.h"

#include "editors/ComponentEditing.h"
#include "platform/StringView.h"
#include "preview/KeyColour.h"
#include "preview/SceneFont.h"
#include "preview/TextContrast.h"
#include "skin/SkinComponents.h"
#include "skin/SkinKeys.h"
#include "skin/SkinModel.h"

#include <QHash>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

namespace editors {

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;
// What the search for a readable colour aims at: a little above the floor, so that the
// 15-bit rounding of a neighbouring colour cannot take a pair under it.
constexpr double kAimedRatio = kFromPictureRatio + 0.1;

const std::array<double, 256> &linearTable()
{
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int i = 0; i < 256; ++i) {
            const double c = i / 255.0;
            t[std::size_t(i)] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return t;
    }();
    return table;
}

int toChannel(double linear)
{
    const double c = linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1.0 / 2.4) - 0.055;
    return std::clamp(int(std::lround(c * 255.0)), 0, 255);
}

void okLabToLinear(const OkLab &c, double &r, double &g, double &b)
{
    const double l_ = c.L + 0.3963377774 * c.a + 0.2158037573 * c.b;
    const double m_ = c.L - 0.1055613458 * c.a - 0.0638541728 * c.b;
    const double s_ = c.L - 0.0894841775 * c.a - 1.2914855480 * c.b;
    const double l = l_ * l_ * l_, m = m_ * m_ * m_, s = s_ * s_ * s_;
    r = +4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s;
    g = -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s;
    b = -0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s;
}

bool inGamut(double r, double g, double b)
{
    constexpr double e = 1e-6;
    return r >= -e && r <= 1 + e && g >= -e && g <= 1 + e && b >= -e && b <= 1 + e;
}

double chroma(const OkLab &c)
{
    return std::hypot(c.a, c.b);
}

double distance2(const OkLab &x, const OkLab &y)
{
    const double dL = x.L - y.L, da = x.a - y.a, db = x.b - y.b;
    return dL * dL + da * da + db * db;
}

// How one colour of the default skin's design becomes the palette's: the hue turned and the
// chroma scaled from `from` to `to`, and a share of their lightness difference taken. Applied
// alike to the keys and to the pictures that carry them, so that a key still names the
// colour its picture shows.
class Recolour
{
public:
    Recolour(QRgb from, QRgb to, double lightnessShare)
    {
        const OkLab f = toOkLab(from), t = toOkLab(to);
        m_dL = (t.L - f.L) * lightnessShare;
        const double cf = chroma(f), ct = chroma(t);
        m_scale = cf < 0.01 ? 1.0 : std::clamp(ct / cf, 0.0, 1.5);
        m_turn = cf < 0.01 || ct < 0.01 ? 0.0 : std::atan2(t.b, t.a) - std::atan2(f.b, f.a);
        // A grey design colour cannot turn: it takes the target's tint instead.
        if (cf < 0.01)
            m_tint = {0, t.a * 0.5, t.b * 0.5};
    }

    QRgb operator()(QRgb colour) const
    {
        if ((colour | 0xFF000000u) == skin::kKeyGreen)
            return colour; // the shell's transparent colour stays
        OkLab c = toOkLab(colour);
        const double cr = chroma(c) * m_scale, h = std::atan2(c.b, c.a) + m_turn;
        c.a = cr * std::cos(h) + m_tint.a;
        c.b = cr * std::sin(h) + m_tint.b;
        c.L = std::clamp(c.L + m_dL, 0.0, 1.0);
        return fromOkLab(c);
    }

    QImage operator()(const QImage &picture) const
    {
        QImage out = picture.convertToFormat(QImage::Format_RGB32);
        QHash<QRgb, QRgb> done; // skin pictures hold few colours
        for (int y = 0; y < out.height(); ++y) {
            auto *row = reinterpret_cast<QRgb *>(out.scanLine(y));
            for (int x = 0; x < out.width(); ++x) {
                const auto found = done.constFind(row[x]);
                if (found != done.constEnd()) {
                    row[x] = *found;
                    continue;
                }
                const QRgb turned = (*this)(row[x]);
                done.insert(row[x], turned);
                row[x] = turned;
            }
        }
        return out;
    }

private:
    double m_dL = 0, m_scale = 1, m_turn = 0;
    OkLab m_tint;
};

// `colour` with its lightness moved, hue kept, until it reaches kAimedRatio against
// `against` (the least move that does), toward white or black, whichever reads better.
QRgb readableAgainst(QRgb colour, QRgb against)
{
    if (preview::contrastRatio(colour, against) >= kAimedRatio)
        return colour;
    const bool lighter = preview::contrastRatio(kWhite, against) >= preview::contrastRatio(kBlack, against);
    OkLab c = toOkLab(colour);
    const auto at = [&c](double L) {
        OkLab t = c;
        t.L = L;
        return fromOkLab(t);
    };
    double near = c.L, far = lighter ? 1.0 : 0.0;
    if (preview::contrastRatio(at(far), against) < kAimedRatio)
        return lighter ? kWhite : kBlack;
    for (int i = 0; i < 24; ++i) {
        const double mid = (near + far) / 2;
        (preview::contrastRatio(at(mid), against) >= kAimedRatio ? far : near) = mid;
    }
    return at(far);
}

QRgb averageOf(const QImage &image)
{
    double r = 0, g = 0, b = 0;
    const double n = double(image.width()) * image.height();
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            r += linearTable()[std::size_t(qRed(row[x]))];
            g += linearTable()[std::size_t(qGreen(row[x]))];
            b += linearTable()[std::size_t(qBlue(row[x]))];
        }
    }
    return n == 0 ? kBlack : qRgb(toChannel(r / n), toChannel(g / n), toChannel(b / n));
}

// The darkest of a picture's pixels by luminance, and its lightest: what a text drawn anywhere
// on it must read against.
std::pair<QRgb, QRgb> extremesOf(const QImage &image)
{
    QRgb dark = kWhite, light = kBlack;
    double lo = 2, hi = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const double l = preview::handheldLuminance(row[x]);
            if (l < lo)
                lo = l, dark = row[x];
            if (l > hi)
                hi = l, light = row[x];
        }
    }
    return {dark, light};
}

QString hexOf(QRgb colour)
{
    return QStringLiteral("%1").arg(colour & 0xFFFFFFu, 6, 16, QLatin1Char('0')).toUpper();
}

// The file window's picture: softened by two box blurs, then darkened, so that the icons and
// names drawn on it stay readable whatever the picture holds.
QImage softenedDark(const QImage &picture)
{
    QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const int w = image.width(), h = image.height(), radius = 2, span = 2 * radius + 1;
    std::vector<int> line;
    for (int pass = 0; pass < 2; ++pass) {
        const bool rows = pass == 0;
        const int count = rows ? h : w, length = rows ? w : h;
        line.assign(std::size_t(length) * 3, 0);
        for (int i = 0; i < count; ++i) {
            const auto pixel = [&](int j) -> QRgb & {
                return reinterpret_cast<QRgb *>(image.scanLine(rows ? i : j))[rows ? j : i];
            };
            for (int j = 0; j < length; ++j) {
                const QRgb p = pixel(j);
                line[std::size_t(j) * 3] = qRed(p);
                line[std::size_t(j) * 3 + 1] = qGreen(p);
                line[std::size_t(j) * 3 + 2] = qBlue(p);
            }
            for (int j = 0; j < length; ++j) {
                int sum[3] = {0, 0, 0};
                for (int k = -radius; k <= radius; ++k) {
                    const std::size_t at = std::size_t(std::clamp(j + k, 0, length - 1)) * 3;
                    for (int c = 0; c < 3; ++c)
                        sum[c] += line[at + std::size_t(c)];
                }
                pixel(j) = qRgb(sum[0] / span, sum[1] / span, sum[2] / span);
            }
        }
    }
    for (int y = 0; y < h; ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < w; ++x)
            row[x] = qRgb(qRed(row[x]) * 2 / 5, qGreen(row[x]) * 2 / 5, qBlue(row[x]) * 2 / 5);
    }
    return image;
}

// The logo: the picture with the title in the pixel font, twice its size, white with a dark
// edge, on a darkened band near the foot of the screen.
QImage logoWithTitle(const QImage &picture, const QString &title)
{
    QImage logo = picture.convertToFormat(QImage::Format_RGB32);
    const int textWidth = preview::scenefont::width(title);
    if (textWidth == 0)
        return logo;
    const int scale = textWidth * 2 <= logo.width() - 16 ? 2 : 1;
    QImage text(textWidth + 2, preview::scenefont::kRows + 2, QImage::Format_ARGB32);
    text.fill(Qt::transparent);
    for (const QPoint edge : {QPoint(0, 1), QPoint(2, 1), QPoint(1, 0), QPoint(1, 2)})
        preview::scenefont::draw(text, edge.x(), edge.y(), title, kBlack, text.rect());
    preview::scenefont::draw(text, 1, 1, title, kWhite, text.rect());
    text = text.scaled(text.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);

    const int bandTop = logo.height() - 24 - text.height(), bandBottom = bandTop + text.height() + 8;
    for (int y = std::max(0, bandTop); y < std::min(logo.height(), bandBottom); ++y) {
        auto *row = reinterpret_cast<QRgb *>(logo.scanLine(y));
        for (int x = 0; x < logo.width(); ++x)
            row[x] = qRgb(qRed(row[x]) / 2, qGreen(row[x]) / 2, qBlue(row[x]) / 2);
    }
    QPainter painter(&logo);
    painter.drawImage(QPoint((logo.width() - text.width()) / 2, bandTop + 4), text);
    painter.end();
    return logo;
}

// Keys and pictures that carry the design's theme colour take the accent; the others the
// dominant colour's hue.
constexpr std::array<std::string_view, 11> kAccentKeys = {
    "TitleA_Bright", "TitleA_Dark",         "TitleA_BG",      "TitleA_TextShadow", "ScrollBar",       "FileSelectCursor",
    "ProgressEnd",   "MWC_MenuSelectBG",    "MWC_MenuLetfBG", "MWC_MenuSubSelectBG", "MWC_MenuSubFlag",
};
constexpr std::array<std::string_view, 8> kAccentPictures = {
    "titlea.bmp", "prgbara.bmp", "qbmenu.bmp", "qbmenub.bmp", "sb_bg.bmp", "sb_body.bmp", "sb_part.bmp", "miniBtn.bmp",
};
constexpr std::array<std::string_view, 4> kNeutralPictures = {"titled.bmp", "prgbard.bmp", "client.bmp", "c_text.bmp"};

// The colour the default design's theme and its neutral base stand on.
constexpr std::string_view kThemeKey = "MWC_MenuSelectBG";
constexpr std::string_view kBaseKey = "DesktopBG";

} // namespace

OkLab toOkLab(QRgb colour)
{
    const auto &lin = linearTable();
    const double r = lin[std::size_t(qRed(colour))], g = lin[std::size_t(qGreen(colour))], b = lin[std::size_t(qBlue(colour))];
    const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
    const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
    const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
    return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s, 1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

QRgb fromOkLab(const OkLab &colour)
{
    double r, g, b;
    okLabToLinear(colour, r, g, b);
    if (!inGamut(r, g, b)) {
        double lo = 0, hi = 1; // the share of the chroma kept
        for (int i = 0; i < 20; ++i) {
            const double mid = (lo + hi) / 2;
            okLabToLinear({colour.L, colour.a * mid, colour.b * mid}, r, g, b);
            (inGamut(r, g, b) ? lo : hi) = mid;
        }
        okLabToLinear({colour.L, colour.a * lo, colour.b * lo}, r, g, b);
    }
    return qRgb(toChannel(std::clamp(r, 0.0, 1.0)), toChannel(std::clamp(g, 0.0, 1.0)), toChannel(std::clamp(b, 0.0, 1.0)));
}

PicturePalette paletteOf(const QImage &picture)
{
    const QImage small = picture.scaled(64, 48, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    std::vector<OkLab> points;
    points.reserve(std::size_t(small.width()) * small.height());
    for (int y = 0; y < small.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(small.constScanLine(y));
        for (int x = 0; x < small.width(); ++x)
            points.push_back(toOkLab(row[x]));
    }
    if (points.empty())
        return {{kBlack}, kBlack};

    // k-means from a fixed start (the mean, then each time the point farthest from every
    // centre so far): no randomness, so the same picture gives the same palette.
    constexpr std::size_t k = 5;
    std::vector<OkLab> centres;
    OkLab mean;
    for (const OkLab &p : points)
        mean = {mean.L + p.L, mean.a + p.a, mean.b + p.b};
    const double n = double(points.size());
    centres.push_back({mean.L / n, mean.a / n, mean.b / n});
    std::vector<double> nearest(points.size(), 1e9);
    while (centres.size() < k) {
        std::size_t far = 0;
        for (std::size_t i = 0; i < points.size(); ++i) {
            nearest[i] = std::min(nearest[i], distance2(points[i], centres.back()));
            if (nearest[i] > nearest[far])
                far = i;
        }
        if (nearest[far] < 1e-6)
            break; // fewer colours than centres
        centres.push_back(points[far]);
    }
    std::vector<std::size_t> members(centres.size());
    std::vector<std::size_t> owner(points.size());
    for (int round = 0; round < 12; ++round) {
        std::vector<OkLab> sums(centres.size());
        std::fill(members.begin(), members.end(), 0);
        for (std::size_t i = 0; i < points.size(); ++i) {
            std::size_t best = 0;
            for (std::size_t c = 1; c < centres.size(); ++c) {
                if (distance2(points[i], centres[c]) < distance2(points[i], centres[best]))
                    best = c;
            }
            owner[i] = best;
            ++members[best];
            sums[best] = {sums[best].L + points[i].L, sums[best].a + points[i].a, sums[best].b + points[i].b};
        }
        for (std::size_t c = 0; c < centres.size(); ++c) {
            if (members[c] > 0) {
                const double m = double(members[c]);
                centres[c] = {sums[c].L / m, sums[c].a / m, sums[c].b / m};
            }
        }
    }

    std::vector<std::size_t> order(centres.size());
    for (std::size_t c = 0; c < order.size(); ++c)
        order[c] = c;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) { return members[x] > members[y]; });
    PicturePalette palette;
    const OkLab *accent = nullptr;
    for (const std::size_t c : order) {
        if (members[c] == 0)
            continue;
        palette.dominant.push_back(fromOkLab(centres[c]));
        // The accent: the most vivid colour that covers some of the picture.
        if (double(members[c]) >= 0.04 * n && (!accent || chroma(centres[c]) > chroma(*accent)))
            accent = &centres[c];
    }
    OkLab chosen = accent ? *accent : centres[order.front()];
    if (chroma(chosen) < 0.06) {
        // A grey picture: an accent of its own faint hue (a cool blue when it has none).
        const double hue = chroma(chosen) < 0.005 ? -1.9 : std::atan2(chosen.b, chosen.a);
        chosen = {std::clamp(chosen.L, 0.45, 0.7), 0.09 * std::cos(hue), 0.09 * std::sin(hue)};
    }
    palette.accent = fromOkLab(chosen);
    return palette;
}

void makeSkinFromPicture(SkinModel &model, const QImage &picture, const QString &title)
{
    const auto index = [](std::string_view file) { return skin::componentIndex(file); };
    const skin::ComponentInfo &desktop = skin::kComponents[std::size_t(index("desktop.bmp"))];
    const QSize screen(desktop.width, desktop.height);
    const QImage fitted = coverScaled(picture, screen);
    const QImage visible = fitted.copy(QRect(QPoint(), screen));
    const PicturePalette palette = paletteOf(visible);
    const QRgb base = palette.dominant.front();

    const Recolour accent(preview::keyColour(model, fromView(kThemeKey)), palette.accent, 0.5);
    const Recolour neutral(preview::keyColour(model, fromView(kBaseKey)), base, 0.0);

    // The pictures.
    model.setComponentPicture(index("desktop.bmp"), fitted, QPoint());
    model.setComponentPicture(index("logo.bmp"), logoWithTitle(visible, title), QPoint());
    const QImage fileWindow = softenedDark(visible);
    model.setComponentPicture(index("c_file.bmp"), fileWindow, QPoint());
    for (const std::string_view file : kAccentPictures)
        model.setComponentPicture(index(file), accent(model.canvas(index(file)).image()), QPoint());
    for (const std::string_view file : kNeutralPictures)
        model.setComponentPicture(index(file), neutral(model.canvas(index(file)).image()), QPoint());

    // The colour keys: the design's colours turned to the palette, then each text made to
    // read on what it stands on.
    std::map<std::string_view, QRgb> colours;
    for (const skin::SettingKey &key : skin::kSettingKeys) {
        const QRgb designed = preview::keyColour(model, fromView(key.name));
        const bool theme = std::find(kAccentKeys.begin(), kAccentKeys.end(), key.name) != kAccentKeys.end();
        colours[key.name] = theme ? accent(designed) : neutral(designed);
    }
    colours["DesktopBG"] = base;
    std::set<std::string_view> settled; // texts already read against a ground
    for (int pass = 0; pass < 3; ++pass) {
        for (const preview::TextPair &pair : preview::kTextPairs) {
            QRgb &text = colours[pair.text];
            QRgb &ground = colours[pair.ground];
            if (preview::contrastRatio(text, ground) < kFromPictureRatio) {
                // A text read on another ground already (the selected name on both cursors)
                // stays; its second ground moves instead.
                if (settled.count(pair.text))
                    ground = readableAgainst(ground, text);
                else
                    text = readableAgainst(text, ground);
            }
            settled.insert(pair.text);
        }
    }
    // Texts on pictures: the menu titles on the bar, the file names on the file window.
    colours["MWC_MenuText"] = readableAgainst(colours["MWC_MenuText"], averageOf(model.canvas(index("qbmenu.bmp")).image()));
    colours["FileSelectText"] = readableAgainst(colours["FileSelectText"], extremesOf(fileWindow).second);

    for (const auto &[key, colour] : colours)
        model.setSetting(fromView(key), hexOf(colour));
    model.setSetting(QStringLiteral("Title"), title);
}

} // namespace editors
