#pragma once

#include "preview/sample_choice.h"
#include "preview/sample_locales.h"

#include <functional>
#include <QObject>
#include <QStringList>

class QMenu;
class SettingsStore;
class ToolBand;

// The View menu's Sample Content: the sample set the preview's lists show,
// the language of its dates and the clock of its times, each a group of tools
// of which one is checked.  The choice is remembered between runs.
class SampleMenu : public QObject {
    Q_OBJECT

public:
    using Apply = std::function<void(SampleChoice, SampleLocaleId)>;

    // Adds the tools to `band` and the submenu to `viewMenu`; `apply` shows
    // a choice in the preview.
    SampleMenu(ToolBand& band, QMenu* viewMenu, SettingsStore& settings, Apply apply,
               QObject* parent = nullptr);

    // Takes the choice of the last run and shows it.
    void load();

    SampleChoice choice() const { return choice_; }
    SampleLocaleId locale() const { return locale_; }

    // The tool that chooses each, as a test clicks it.
    static QString setTool(SampleSetId id);
    static QString localeTool(SampleLocaleId id);
    static QString clockTool(SampleClock clock);

private:
    void toolClicked(const QString& id);
    void choose(SampleChoice choice, SampleLocaleId locale);
    void showChecked();

    ToolBand& band_;
    SettingsStore& settings_;
    Apply apply_;
    SampleChoice choice_;
    SampleLocaleId locale_ = SampleLocaleId::System;
};
