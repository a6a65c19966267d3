/*
 * Builds three groups of checkable tools and keeps them, the settings and the preview in step with
 * one choice. A click reaches toolClicked(), which works out the new choice from the tool's id and
 * passes it to choose(); that checks the tools, stores the names and calls apply_. load() goes a
 * similar way from the settings but writes nothing back. The constructor checks the default choice
 * without calling apply_, so the preview first hears of a choice from load() or a click.
 */
#include "editor/sample_menu.h"

#include "editor/editor_texts.h"
#include "editor/tool_ids.h"
#include "platform/program_settings.h"
#include "platform/tool_band.h"
#include "preview/sample_sets.h"

#include <array>
#include <QActionGroup>
#include <QMenu>

namespace {

using namespace EditorTexts;

// These three arrays drive the tools, their menu order, the id lookup and the check marks: a value
// left out of its array gets no tool and cannot be clicked.
constexpr std::array kSets{SampleSetId::Typical, SampleSetId::Empty, SampleSetId::Busy,
                           SampleSetId::LongTexts};
constexpr std::array kLocales{SampleLocaleId::System, SampleLocaleId::English,
                              SampleLocaleId::German, SampleLocaleId::French,
                              SampleLocaleId::Japanese};
constexpr std::array kClocks{SampleClock::TwelveHour, SampleClock::TwentyFourHour};

// "Long Texts" gives miSampleLongTexts.
QString toolId(const char* prefix, QString caption) {
    caption.remove(QLatin1Char(' '));
    return QLatin1String(prefix) + caption;
}

} // namespace

// The id follows the caption, so rewording a caption changes the id; clockTool() uses the clock's
// name instead and does not depend on kClock12 or kClock24.
QString SampleMenu::setTool(SampleSetId id) {
    return toolId("miSample", sampleSet(id).caption);
}

QString SampleMenu::localeTool(SampleLocaleId id) {
    return toolId("miDates", sampleLocaleCaption(id));
}

QString SampleMenu::clockTool(SampleClock clock) {
    return QStringLiteral("miClock") + sampleClockName(clock);
}

SampleMenu::SampleMenu(ToolBand& band, QMenu* viewMenu, SettingsStore& settings, Apply apply,
                       QObject* parent)
    : QObject(parent), band_(band), settings_(settings), apply_(std::move(apply)) {
    QStringList tools;
    for (SampleSetId id : kSets)
        band_.addTool(setTool(id), sampleSet(id).caption,
                      kSampleSetDescription.arg(sampleSet(id).caption), true);
    for (SampleLocaleId id : kLocales) {
        const QString caption = sampleLocaleCaption(id);
        QAction* tool =
            band_.addTool(localeTool(id), caption,
                          id == SampleLocaleId::System ? kSampleSystemLocaleDescription
                                                       : kSampleLocaleDescription.arg(caption),
                          true);
        // Names no font can write would show as boxes.
        if (tool != nullptr && !sampleLocaleHasGlyphs(id)) {
            tool->setEnabled(false);
            band_.setDescription(localeTool(id), kSampleNoGlyphs.arg(caption));
        }
    }
    // Indexed below by the enum's numeric value, so the order here must follow SampleClock's.
    const std::array<QString, 2> clockCaptions{kClock12, kClock24};
    for (SampleClock clock : kClocks)
        band_.addTool(clockTool(clock), clockCaptions[static_cast<std::size_t>(clock)],
                      kClockDescription.arg(sampleClockName(clock)), true);

    auto* menu = new QMenu(kSampleContent, viewMenu);
    menu->setObjectName(ToolIds::kSampleContentMenu);
    menu->menuAction()->setObjectName(ToolIds::kSampleContentMenu);
    // Each group shows as radio items; which one is checked is this menu's
    // to say.
    QActionGroup* group = nullptr;
    // Holds `group` by reference and fills whichever group was made last, so a new group must be
    // set before its tools are added.
    const auto add = [&](const QString& id) {
        QAction* tool = band_.tool(id);
        group->addAction(tool);
        menu->addAction(tool);
    };
    // A QActionGroup is exclusive by default: checking one of its actions unchecks the others.
    group = new QActionGroup(menu);
    for (SampleSetId id : kSets)
        add(setTool(id));
    menu->addSeparator();
    group = new QActionGroup(menu);
    for (SampleLocaleId id : kLocales)
        add(localeTool(id));
    menu->addSeparator();
    group = new QActionGroup(menu);
    for (SampleClock clock : kClocks)
        add(clockTool(clock));
    viewMenu->addSeparator();
    viewMenu->addMenu(menu);

    connect(&band_, &ToolBand::toolClicked, this, &SampleMenu::toolClicked);
    showChecked();
}

void SampleMenu::load() {
    const SampleContentNames names = readSampleContent(settings_);
    SampleChoice choice;
    // Each part falls back on its own, so one stored name that is not recognised does not lose the
    // other two.
    choice.set = sampleSetFromName(names.set).value_or(SampleSetId::Typical);
    choice.clock = sampleClockFromName(names.clock).value_or(SampleClock::TwelveHour);
    SampleLocaleId locale = sampleLocaleFromName(names.locale).value_or(SampleLocaleId::System);
    // A language whose font has gone since is not offered.
    if (!sampleLocaleHasGlyphs(locale))
        locale = SampleLocaleId::System;
    // A fallback is not written to the settings: the stored language stays there until the next
    // choice replaces it, and is used again if its glyphs are back at a later start.
    choice_ = choice;
    locale_ = locale;
    showChecked();
    apply_(choice_, locale_);
}

void SampleMenu::toolClicked(const QString& id) {
    // Starting from the current choice lets a click change one part and keep the other two. An id
    // that belongs to none of these tools leaves `mine` false, and nothing is stored or applied.
    SampleChoice choice = choice_;
    SampleLocaleId locale = locale_;
    bool mine = false;
    for (SampleSetId set : kSets)
        if (id == setTool(set)) {
            choice.set = set;
            mine = true;
        }
    for (SampleLocaleId l : kLocales)
        if (id == localeTool(l)) {
            locale = l;
            mine = true;
        }
    for (SampleClock clock : kClocks)
        if (id == clockTool(clock)) {
            choice.clock = clock;
            mine = true;
        }
    if (mine)
        choose(choice, locale);
}

void SampleMenu::choose(SampleChoice choice, SampleLocaleId locale) {
    choice_ = choice;
    locale_ = locale;
    showChecked();
    // Failing to remember the choice is no reason not to show it.
    (void)writeSampleContent(settings_, {sampleSetName(choice_.set), sampleLocaleName(locale_),
                                         sampleClockName(choice_.clock)});
    apply_(choice_, locale_);
}

void SampleMenu::showChecked() {
    for (SampleSetId id : kSets)
        band_.setChecked(setTool(id), id == choice_.set);
    for (SampleLocaleId id : kLocales)
        band_.setChecked(localeTool(id), id == locale_);
    for (SampleClock clock : kClocks)
        band_.setChecked(clockTool(clock), clock == choice_.clock);
}
