#include "check/area_slots.h"
#include "check/check_codes.h"
#include "check/check_texts.h"
#include "check/document_checks.h"
#include "document/glanceway.h"
#include "preview/builtin_art.h"
#include "preview/date_formats.h"
#include "preview/draw_preview.h"
#include "preview/label_text.h"
#include "preview/paint_effects.h"
#include "preview/picture_cache.h"
#include "preview/preview_fonts.h"
#include "preview/preview_texts.h"
#include "preview/sample_days.h"
#include "preview/sample_locales.h"
#include "preview/sample_sets.h"
#include "preview/skin_inputs.h"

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
// The views in the order they are laid out, one after another on one scene.
constexpr std::array kMeasureOrder{View::Agenda, View::Tasks, View::Launcher, View::MyGlance,
                                   View::Email};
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

struct Found {
    Place place;
    Finding finding;
};

// What a redraw shows that runs out of its area.  The widths of texts on one
// line are kept: the same captions and headings come again in every view.
class Measure {
public:
    explicit Measure(const std::array<std::optional<Rect>, kPlaceCount>& areas) : areas_(areas) {}

    std::vector<Found> of(const PreviewScene& scene) {
        scene_ = &scene;
        found_.clear();
        captions();
        mainArea();
        overlaps();
        return std::move(found_);
    }

private:
    void add(Place place, Finding f) { found_.push_back({place, std::move(f)}); }

    int oneLineWidth(const SceneLabel& l) {
        const QString key = l.text + QChar(0) + l.font.name + QChar(0) +
                            QString::number(LabelText::pixelSize(l.font)) +
                            (l.font.bold ? u'B' : u'N');
        const auto it = widths_.find(key);
        if (it != widths_.end())
            return it->second;
        return widths_[key] = LabelText::oneLineWidth(l);
    }

    // A caption's text stands on one line: what does not fit goes onto a
    // line below, which does not show.
    void oneLine(Place place, const SceneLabel& l, int room) {
        if (!l.visible || l.text.isEmpty())
            return;
        const int need = oneLineWidth(l);
        if (need > room)
            add(place,
                {.kind = Kind::TooWide, .text = l.text, .pixels = need - room, .need = need});
    }

    void captions() {
        if (areas_[kDatePlace])
            oneLine(kDatePlace, scene_->lblDate, scene_->lblDate.box.width);
        if (areas_[kToolbarPlace])
            oneLine(kToolbarPlace, scene_->lblToolbar, scene_->lblToolbar.box.width);
    }

    bool isHeading(const SceneLabel* l) const {
        return l == &scene_->lblAgendaHeading || l == &scene_->lblAgendaHeading2 ||
               l == &scene_->lblAgendaHeading3;
    }

    bool isCaption(const SceneLabel* l) const {
        return l == &scene_->lblDate || l == &scene_->lblToolbar;
    }

    void mainArea() {
        if (!areas_[kMainPlace])
            return;
        const Rect& a = *areas_[kMainPlace];
        for (const SceneLabel* l : scene_->labels()) {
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
                add(kMainPlace,
                    {.kind = Kind::PastRight, .text = l->text, .pixels = drawn.right() + 1 - a.R});
        }
        for (const PreviewScene::RowPastFoot& row : scene_->rowsPastFoot)
            add(kMainPlace, {.kind = Kind::PastFoot, .text = row.text, .pixels = row.pixels});
    }

    // A caption's text over another area's text.
    void overlaps() {
        const std::array<std::pair<Place, const SceneLabel*>, 2> captions{
            std::pair{kDatePlace, &scene_->lblDate}, std::pair{kToolbarPlace, &scene_->lblToolbar}};
        for (const auto& [place, caption] : captions) {
            if (!areas_[place] || !caption->visible)
                continue;
            const QRect box = caption->box.rect();
            std::optional<QRect> drawn;
            for (const SceneLabel* l : scene_->labels()) {
                if (l == caption || l == &scene_->lblDate || !l->visible ||
                    !l->box.rect().intersects(box))
                    continue;
                const Place otherPlace = l == &scene_->lblToolbar ? kToolbarPlace : kMainPlace;
                if (!areas_[otherPlace])
                    continue;
                if (!drawn)
                    drawn = LabelText::drawnText(*caption);
                const QRect both = *drawn & LabelText::drawnText(*l);
                if (!both.isEmpty())
                    add(place, {.kind = Kind::Into,
                                .text = caption->text,
                                .pixels = std::min(both.width(), both.height()),
                                .otherPlace = otherPlace});
            }
        }
    }

    const std::array<std::optional<Rect>, kPlaceCount>& areas_;
    const PreviewScene* scene_ = nullptr;
    std::vector<Found> found_;
    std::map<QString, int> widths_;
};

void keepWorst(std::optional<Finding>& kept, const Finding& f) {
    if (!kept || f.pixels > kept->pixels)
        kept = f;
}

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
    PictureCache strips;
    SampleDays days;
    const PreviewTools tools{art, painter, strips, &days, false};

    // The worst of each area in each view.
    std::array<std::array<std::optional<Finding>, kPlaceCount>, kViewCount> worst;
    Measure measure(areas);
    for (SampleSetId set : kSets) {
        for (SampleLocaleId locale : kLocales) {
            // A language's names show in the date caption and the Agenda's
            // headings only: the other views are laid out in the first
            // language, and the date caption of the others, the same in
            // every view, stands for all views.
            const bool first = locale == kLocales.front();
            const QLocale names = sampleLocale(locale);
            const QDate day = days.dayOf(sampleSet(SampleSetId::LongTexts), kFrom, names);
            // Each view as it shows right after opening the skin: only the
            // Email view sets what the others then keep (the widths of the
            // task subjects), so it comes last.
            PreviewScene scene;
            for (View v : kMeasureOrder) {
                if (!first && v != View::Agenda)
                    continue;
                const PreviewInputs in =
                    SkinInputs::of(skin, workingDirectory, v, false, day, names,
                                   SampleChoice{set, SampleClock::TwelveHour});
                DrawPreview(in, scene, tools);
                for (Found& found : measure.of(scene)) {
                    found.finding.set = set;
                    found.finding.locale = locale;
                    const bool everyView =
                        !first && found.place == kDatePlace && found.finding.kind == Kind::TooWide;
                    for (View w : kViews)
                        if (w == v || everyView)
                            keepWorst(worst[viewIndex(w)][found.place], found.finding);
                }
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
