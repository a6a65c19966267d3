#include "check/area_slots.h"
#include "check/check_codes.h"
#include "check/check_texts.h"
#include "check/document_checks.h"
#include "document/builtin_strips.h"
#include "document/glanceway.h"
#include "preview/builtin_art.h"
#include "preview/date_formats.h"
#include "preview/draw_preview.h"
#include "preview/label_text.h"
#include "preview/paint_effects.h"
#include "preview/preview_fonts.h"
#include "preview/preview_texts.h"
#include "preview/sample_locales.h"
#include "preview/sample_sets.h"
#include "preview/strip_cache.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

namespace DocumentChecks {

namespace {

// The sets that fill the lists and lengthen the texts, measured in the
// languages of the device's own fonts.  Japanese is left out: its glyphs
// come from whatever font this machine has, not the device's.
constexpr std::array kSets{SampleSetId::LongTexts, SampleSetId::Busy};
constexpr std::array kLocales{SampleLocaleId::English, SampleLocaleId::German,
                              SampleLocaleId::French};
// Both sets are laid out on the day with the longest names from here on,
// so that the report does not change with the date.
const QDate kFrom(2001, 1, 1);

// The three areas the device writes text into.
enum Place { kDatePlace, kToolbarPlace, kMainPlace, kPlaceCount };

enum class Kind { TooWide, PastRight, PastFoot, Into };

struct Finding {
    Kind kind{};
    QString text{};
    int pixels = 0;
    int need = 0;                  // TooWide: the width the text needs
    Place otherPlace = kMainPlace; // Into: the area whose text it runs into
    SampleSetId set = SampleSetId::Busy;
    SampleLocaleId locale = SampleLocaleId::English;

    bool sameAs(const Finding& f) const {
        return kind == f.kind && text == f.text && pixels == f.pixels && need == f.need &&
               otherPlace == f.otherPlace && set == f.set && locale == f.locale;
    }
};

struct Rect {
    int L, T, R, B;
};

// What one redraw of one view shows that runs out of its area.
class ViewMeasure {
public:
    ViewMeasure(const PreviewScene& scene,
                const std::array<std::optional<Rect>, kPlaceCount>& areas)
        : scene_(scene), areas_(areas) {}

    void run(SampleSetId set, SampleLocaleId locale,
             std::array<std::optional<Finding>, kPlaceCount>& worst) {
        set_ = set;
        locale_ = locale;
        worst_ = &worst;
        captions();
        mainArea();
        overlaps();
    }

private:
    void keep(Place place, Finding f) {
        f.set = set_;
        f.locale = locale_;
        std::optional<Finding>& kept = (*worst_)[place];
        if (!kept || f.pixels > kept->pixels)
            kept = std::move(f);
    }

    // A caption's text stands on one line: what does not fit goes onto a
    // line below, which does not show.
    void oneLine(Place place, const SceneLabel& l, int room) {
        if (!l.visible || l.text.isEmpty())
            return;
        const int need = LabelText::oneLineWidth(l);
        if (need > room)
            keep(place,
                 {.kind = Kind::TooWide, .text = l.text, .pixels = need - room, .need = need});
    }

    void captions() {
        if (areas_[kDatePlace])
            oneLine(kDatePlace, scene_.lblDate, scene_.lblDate.box.width);
        if (areas_[kToolbarPlace])
            oneLine(kToolbarPlace, scene_.lblToolbar, scene_.lblToolbar.box.width);
    }

    bool isHeading(const SceneLabel* l) const {
        return l == &scene_.lblAgendaHeading || l == &scene_.lblAgendaHeading2 ||
               l == &scene_.lblAgendaHeading3;
    }

    bool isCaption(const SceneLabel* l) const {
        return l == &scene_.lblDate || l == &scene_.lblToolbar;
    }

    void mainArea() {
        if (!areas_[kMainPlace])
            return;
        const Rect& a = *areas_[kMainPlace];
        for (const SceneLabel* l : scene_.labels()) {
            if (isCaption(l) || !l->visible)
                continue;
            if (isHeading(l)) {
                // A heading stands on one line from where it starts.
                oneLine(kMainPlace, *l, a.R - l->box.left);
                continue;
            }
            // A row is cut at its own edge; only a row whose edge lies past
            // the area's can put text there.
            if (l->box.left + l->box.width <= a.R)
                continue;
            const QRect drawn = LabelText::drawnText(*l);
            if (!drawn.isEmpty() && drawn.right() + 1 > a.R)
                keep(kMainPlace,
                     {.kind = Kind::PastRight, .text = l->text, .pixels = drawn.right() + 1 - a.R});
        }
        for (const PreviewScene::RowPastFoot& row : scene_.rowsPastFoot)
            keep(kMainPlace, {.kind = Kind::PastFoot, .text = row.text, .pixels = row.pixels});
    }

    // A caption's text over another area's text.
    void overlaps() {
        const std::array<std::pair<Place, const SceneLabel*>, 2> captions{
            std::pair{kDatePlace, &scene_.lblDate}, std::pair{kToolbarPlace, &scene_.lblToolbar}};
        for (const auto& [place, caption] : captions) {
            if (!areas_[place] || !caption->visible)
                continue;
            const QRect box = caption->box.rect();
            std::optional<QRect> drawn;
            for (const SceneLabel* l : scene_.labels()) {
                if (l == caption || l == &scene_.lblDate || !l->visible ||
                    !l->box.rect().intersects(box))
                    continue;
                const Place otherPlace = l == &scene_.lblToolbar ? kToolbarPlace : kMainPlace;
                if (!areas_[otherPlace])
                    continue;
                if (!drawn)
                    drawn = LabelText::drawnText(*caption);
                const QRect both = *drawn & LabelText::drawnText(*l);
                if (!both.isEmpty())
                    keep(place, {.kind = Kind::Into,
                                 .text = caption->text,
                                 .pixels = std::min(both.width(), both.height()),
                                 .otherPlace = otherPlace});
            }
        }
    }

    const PreviewScene& scene_;
    const std::array<std::optional<Rect>, kPlaceCount>& areas_;
    SampleSetId set_ = SampleSetId::Busy;
    SampleLocaleId locale_ = SampleLocaleId::English;
    std::array<std::optional<Finding>, kPlaceCount>* worst_ = nullptr;
};

QString quoted(const QString& text) {
    if (text.size() <= CheckTexts::kQuotedTextLength)
        return text;
    return text.left(CheckTexts::kQuotedTextLength - 3) + QStringLiteral("...");
}

QString viewsText(const std::vector<View>& views) {
    if (views.size() == kViews.size())
        return CheckTexts::kEveryView;
    QStringList names;
    for (View v : views)
        names.append(PreviewTexts::kViewCaptions[viewIndex(v)]);
    if (names.size() == 1)
        return CheckTexts::kOneView.arg(names.front());
    const QString last = names.takeLast();
    return CheckTexts::kSomeViews.arg(names.join(QStringLiteral(", ")), last);
}

std::optional<Rect> textArea(const CRect& r) {
    if (r.Left >= r.Right || r.Top >= r.Bottom)
        return std::nullopt;
    return Rect{r.Left, r.Top, r.Right, r.Bottom};
}

} // namespace

void textOverflow(const CGlanceway& skin, const QString& workingDirectory,
                  std::vector<SkinCheck::Problem>& out) {
    std::array<const AreaSlot*, kPlaceCount> places{};
    const std::vector<AreaSlot> all = areaSlots(skin);
    for (const AreaSlot& a : all) {
        if (a.member == QLatin1String("TextDate.Location"))
            places[kDatePlace] = &a;
        else if (a.member == QLatin1String("TextToolbar.Location"))
            places[kToolbarPlace] = &a;
        else if (a.member == QLatin1String("RectMain"))
            places[kMainPlace] = &a;
    }
    std::array<std::optional<Rect>, kPlaceCount> areas;
    for (int p = 0; p < kPlaceCount; ++p)
        areas[p] = textArea(places[p]->rect);

    RegisterPreviewFonts();
    const BuiltinArt art;
    const PaintEffects painter;
    StripCache strips;
    const PreviewTools tools{art, painter, strips};
    const auto box = [](const QString& name) {
        return name.isEmpty() ? BuiltinStrips::kDefault : name;
    };

    // The worst of each area in each view.
    std::array<std::array<std::optional<Finding>, kPlaceCount>, kViewCount> worst;
    for (SampleSetId set : kSets) {
        for (SampleLocaleId locale : kLocales) {
            const QLocale names = sampleLocale(locale);
            const QDate day = DateFormats::dayWithLongestNames(kFrom, names);
            for (View v : kViews) {
                // Each view as it shows right after opening the skin.
                PreviewScene scene;
                const PreviewInputs in{skin,
                                       box(skin.ImagesToolbar()),
                                       box(skin.ImagesSecondBar()),
                                       box(skin.ImagesPageSelect()),
                                       box(skin.ImagesPOOM()),
                                       workingDirectory,
                                       v,
                                       false,
                                       day,
                                       names,
                                       SampleChoice{set, SampleClock::TwelveHour}};
                DrawPreview(in, scene, tools);
                ViewMeasure(scene, areas).run(set, locale, worst[viewIndex(v)]);
            }
        }
    }

    const auto placeName = [&](Place p) { return places[p]->name; };
    for (int p = 0; p < kPlaceCount; ++p) {
        // Views where the same text runs out by the same amount are told once.
        std::vector<bool> told(kViewCount, false);
        for (View v : kViews) {
            const std::optional<Finding>& f = worst[viewIndex(v)][p];
            if (!f || told[viewIndex(v)])
                continue;
            std::vector<View> views;
            for (View w : kViews) {
                const std::optional<Finding>& g = worst[viewIndex(w)][p];
                if (g && g->sameAs(*f)) {
                    views.push_back(w);
                    told[viewIndex(w)] = true;
                }
            }
            const QString where = CheckTexts::kTextWhere.arg(
                sampleSet(f->set).caption, sampleLocaleCaption(f->locale), viewsText(views));
            const QString area = placeName(Place(p));
            const QString rect = places[p]->rect.StringVal();
            const QString text = quoted(f->text);
            const QString pixels = QString::number(f->pixels);
            QString message;
            // One arg() each: a text is never read for place markers.
            switch (f->kind) {
            case Kind::TooWide:
                message = CheckTexts::kTextTooWide.arg(area, rect, text, QString::number(f->need),
                                                       pixels, where);
                break;
            case Kind::PastRight:
                message = CheckTexts::kTextPastRight.arg(area, rect, text, pixels, where);
                break;
            case Kind::PastFoot:
                message = CheckTexts::kTextPastFoot.arg(area, rect, text, pixels, where);
                break;
            case Kind::Into:
                message = CheckTexts::kTextInto.arg(area, rect, text, pixels,
                                                    placeName(f->otherPlace), where);
                break;
            }
            out.push_back(SkinCheck::problem(SkinCheck::kTextOverflow, message, places[p]->member));
        }
    }
}

} // namespace DocumentChecks
