#include "document/glanceway.h"
#include "document/new_skin.h"
#include "document/skin_members.h"

#include "support/qt_printers.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <set>

namespace {

CGlanceway documentIn(const QString& folder) {
    CGlanceway skin;
    skin.SetWorkingDirectoryProvider([folder] { return folder; });
    return skin;
}

// A skin in which the file keeps every member: the divided toolbar's buttons,
// every colour set and every strip's size.
CGlanceway everyMemberWritten(const QString& folder) {
    CGlanceway skin = documentIn(folder);
    ApplyNewSkinValues(skin);
    for (const char* name :
         {"DividedToolbar", "ColorExNormal.HasBeenDefined", "ColorExAgenda.HasBeenDefined",
          "ColorExMail.HasBeenDefined", "ColorExTasks.HasBeenDefined",
          "ColorExLauncher.HasBeenDefined", "ColorExMyGlance.HasBeenDefined"})
        findSkinMember(QString::fromLatin1(name))->setBoolean(skin, true);
    for (const char* strip : {"ImagesToolbar", "ImagesSecondBar", "ImagesPOOM", "ImagesPageSelect"})
        findSkinMember(QString::fromLatin1(strip))->setText(skin, QLatin1String(strip) + ".bmp");
    return skin;
}

// A value of the member's form that differs from every member's value in
// everyMemberWritten (index keeps members apart).
QString sampleValue(const SkinMember& m, int index) {
    switch (m.kind) {
    case MemberKind::Text:
        if (m.field() == QLatin1String("Align"))
            return QStringLiteral("Center");
        if (m.field() == QLatin1String("FontWeight"))
            return QStringLiteral("N");
        return QStringLiteral("Word%1").arg(index);
    case MemberKind::ImageName:
        return QStringLiteral("picture%1.bmp").arg(index);
    case MemberKind::Number:
        return QString::number(100 + index);
    case MemberKind::Boolean:
        return QStringLiteral("true");
    case MemberKind::Rectangle:
        return QStringLiteral("%1,%2,%3,%4")
            .arg(index)
            .arg(index + 1)
            .arg(index + 50)
            .arg(index + 60);
    case MemberKind::Colour:
        return QStringLiteral("%1,%2,%3").arg(index).arg(200 - index).arg(index * 2);
    case MemberKind::List:
    case MemberKind::ListCount:
        break; // not set from a text
    }
    return QString();
}

CGlanceway readBack(const QString& path, const QString& folder) {
    CGlanceway skin = documentIn(folder);
    const Outcome read = skin.LoadFile(path);
    EXPECT_TRUE(read.ok()) << read.reason();
    return skin;
}

} // namespace

TEST(SkinMembers, EveryMemberTakesItsTextFormAndKeepsItThroughASaveAndARead) {
    testsupport::TempFolder dir;
    const CGlanceway base = everyMemberWritten(dir.path());
    ASSERT_TRUE(CGlanceway(base).SaveFile(dir.file("base.gwy")).ok());
    int index = 0;
    for (const SkinMember& m : skinMembers()) {
        SCOPED_TRACE(m.name.toStdString());
        EXPECT_EQ(findSkinMember(m.name), &m);
        if (!m.settable())
            continue;
        CGlanceway skin = base;
        // With a divided toolbar the file's first toolbar is the Agenda button.
        if (m.name == QLatin1String("RectToolbar1"))
            skin.SetDividedToolbar(false);
        // An update leaves a view's colour line in the file when its set is
        // turned off, so a switch is tried from off to on.
        if (m.kind == MemberKind::Boolean)
            m.setBoolean(skin, false);
        const QString value = sampleValue(m, ++index);
        ASSERT_NE(m.valueText(skin), value);
        ASSERT_TRUE(m.setFromText(skin, value).ok());
        EXPECT_EQ(m.valueText(skin), value);

        CGlanceway copy = base;
        ASSERT_TRUE(m.setFromText(copy, m.valueText(skin)).ok());
        EXPECT_EQ(m.valueText(copy), value);

        // A new file, and an existing file updated line by line.
        ASSERT_TRUE(CGlanceway(skin).SaveFile(dir.file("new.gwy")).ok());
        EXPECT_EQ(m.valueText(readBack(dir.file("new.gwy"), dir.path())), value);
        testsupport::writeBytes(dir.file("old.gwy"), testsupport::readBytes(dir.file("base.gwy")));
        ASSERT_TRUE(CGlanceway(skin).SaveFile(dir.file("old.gwy")).ok());
        EXPECT_EQ(m.valueText(readBack(dir.file("old.gwy"), dir.path())), value);
        QFile::remove(dir.file("new.gwy"));
    }
}

// The plain colours are not written themselves; setting one sets the
// all-views colour the file keeps it in, whether that set is written whole
// or as single colours.
TEST(SkinMembers, APlainColourSurvivesASaveThroughTheAllViewsSet) {
    testsupport::TempFolder dir;
    const std::pair<const char*, const char*> plain[] = {{"ColorHeading", "ColorExNormal.Header"},
                                                         {"ColorNormal", "ColorExNormal.Normal"},
                                                         {"ColorHigh", "ColorExNormal.High"},
                                                         {"ColorLow", "ColorExNormal.Low"}};
    for (const bool defined : {false, true}) {
        for (const auto& [name, stored] : plain) {
            SCOPED_TRACE(std::string(name) + (defined ? " (set defined)" : ""));
            CGlanceway skin = documentIn(dir.path());
            ApplyNewSkinValues(skin);
            skin.ColorExNormal().HasBeenDefined = defined;
            const SkinMember* m = findSkinMember(QString::fromLatin1(name));
            ASSERT_EQ(m->storedAs, QLatin1String(stored));
            ASSERT_TRUE(m->setFromText(skin, QStringLiteral("7,8,9")).ok());
            EXPECT_EQ(findSkinMember(QString::fromLatin1(stored))->valueText(skin), "7,8,9");
            ASSERT_TRUE(skin.SaveFile(dir.file("plain.gwy")).ok());
            const CGlanceway read = readBack(dir.file("plain.gwy"), dir.path());
            EXPECT_EQ(m->valueText(read), "7,8,9");
            EXPECT_EQ(findSkinMember(QString::fromLatin1(stored))->valueText(read), "7,8,9");
            QFile::remove(dir.file("plain.gwy"));
        }
    }
}

// What the help of set says: these members are written only while another
// member says they are in use, and an update keeps a view's colour line.
TEST(SkinMembers, SomeMembersAreWrittenOnlyWhileInUse) {
    testsupport::TempFolder dir;
    const struct {
        const char* member;
        const char* value;
        const char* condition;
    } cases[] = {
        {"RectToolbar1", "1,2,3,4", "DividedToolbar=true"},
        {"RectTool1Mail", "1,2,3,4", "DividedToolbar=false"},
        {"ColorExMail.High", "1,2,3", "ColorExMail.HasBeenDefined=false"},
        {"ImagesPOOMWidth", "5", "ImagesPOOM="},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        CGlanceway skin = everyMemberWritten(dir.path());
        const SkinMember* m = findSkinMember(QString::fromLatin1(c.member));
        ASSERT_TRUE(m->setFromText(skin, QLatin1String(c.value)).ok());
        const QString condition = QLatin1String(c.condition);
        const qsizetype eq = condition.indexOf(QLatin1Char('='));
        ASSERT_TRUE(
            findSkinMember(condition.left(eq))->setFromText(skin, condition.mid(eq + 1)).ok());
        ASSERT_TRUE(skin.SaveFile(dir.file("c.gwy")).ok());
        EXPECT_NE(m->valueText(readBack(dir.file("c.gwy"), dir.path())), QLatin1String(c.value));
        QFile::remove(dir.file("c.gwy"));
    }

    CGlanceway skin = everyMemberWritten(dir.path());
    ASSERT_TRUE(skin.SaveFile(dir.file("defined.gwy")).ok());
    // A view's own colours turned off stay off: the save takes the line out.
    skin.ColorExMail().HasBeenDefined = false;
    ASSERT_TRUE(skin.SaveFile(dir.file("defined.gwy")).ok());
    EXPECT_FALSE(readBack(dir.file("defined.gwy"), dir.path()).ColorExMail().HasBeenDefined);
}

TEST(SkinMembers, ATextTheMemberCannotTakeIsRefusedAndChangesNothing) {
    const struct {
        const char* member;
        QString value;
        const char* reason;
    } cases[] = {
        {"ImagesToolbarWidth", "70000", "\"70000\" is not a whole number from -32768 to 32767"},
        {"TextDate.FontSize", "1e1", "\"1e1\" is not a whole number"},
        {"RectMain", "10,0,9,5", "The left value cannot be larger than the right value."},
        {"RectMain", "1,2,3", "four numbers"},
        {"ColorHigh", "1,2", "\"1,2\" is not a colour r,g,b"},
        {"ColorExMail.Low", "1,2,3,4", "not a colour"},
        {"TextToolbar.Color", "1,x,3", "\"x\" is not a whole number"},
        {"DividedToolbar", "yes", "\"yes\" is neither true nor false"},
        {"ColorExTasks.HasBeenDefined", "True", "neither true nor false"},
        // The reader splits a caption at blanks, commas and "=".
        {"TextDate.FontName", "Comic Sans", "holds a blank, a comma or \"=\""},
        {"TextDate.FontName", "a,b", "holds a blank"},
        {"TextToolbar.Align", "Le=ft", "holds a blank"},
        {"TextToolbar.FontWeight", "B ", "holds a blank"},
        // A line break would start a line of its own in the file.
        {"SkinName", "Tide\r\nNbrBackgroundAll = 5", "line break"},
        {"BackgroundAgenda", "a\nb.bmp", "line break"},
        {"TextDate.FontName", "Ta\thoma", "line break"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.member) + " = " + c.value.toStdString());
        CGlanceway skin;
        ApplyNewSkinValues(skin);
        const CGlanceway before = skin;
        const Outcome set =
            findSkinMember(QString::fromLatin1(c.member))->setFromText(skin, c.value);
        EXPECT_FALSE(set.ok());
        EXPECT_TRUE(set.reason().contains(QString::fromUtf8(c.reason))) << set.reason();
        EXPECT_TRUE(skin == before);
    }
}

// The editor binds its controls to these: the document's own objects, and
// the document's setters with their cleaning rules.
TEST(SkinMembers, AccessReachesTheDocumentsOwnValues) {
    CGlanceway skin = documentIn(QStringLiteral("/skins/"));
    EXPECT_EQ(&findSkinMember(u"RectMain")->rect(skin), &skin.RectMain());
    EXPECT_EQ(&findSkinMember(u"TextDate.Location")->rect(skin), &skin.TextDate().Location);
    EXPECT_EQ(&findSkinMember(u"ColorExMail.High")->colour(skin), &skin.ColorExMail().High);
    EXPECT_EQ(&findSkinMember(u"TextToolbar.Color")->colour(skin), &skin.TextToolbar().Color);
    const CGlanceway& constSkin = skin;
    EXPECT_EQ(&findSkinMember(u"RectTool1Tasks")->rect(constSkin), &skin.RectTool1Tasks());

    findSkinMember(u"SkinName")->setText(skin, QStringLiteral("Night Sky"));
    EXPECT_EQ(skin.SkinName(), "Night_Sky");
    findSkinMember(u"BackgroundLaunch")->setText(skin, QStringLiteral("/skins/sea spray.bmp"));
    EXPECT_EQ(skin.BackgroundLaunch(), "sea_spray.bmp");
    findSkinMember(u"ImagesPageSelectHeight")->setNumber(skin, 13);
    EXPECT_EQ(skin.ImagesPageSelectHeight(), 13);
    findSkinMember(u"TextDate.FontSize")->setNumber(skin, 9);
    EXPECT_EQ(skin.TextDate().FontSize, 9);
    findSkinMember(u"ColorExLauncher.HasBeenDefined")->setBoolean(skin, true);
    EXPECT_TRUE(skin.ColorExLauncher().HasBeenDefined);
}

// The window, the check and the Edit menu know a member by its row alone:
// each has a name a person reads and, but for two, a line of the file; only
// rectangles place areas.
TEST(SkinMembers, EveryRowSaysWhereTheMemberIsKeptAndShown) {
    std::set<QString> labels;
    for (const SkinMember& m : skinMembers()) {
        SCOPED_TRACE(m.name.toStdString());
        EXPECT_FALSE(m.label.isEmpty());
        EXPECT_TRUE(labels.insert(m.label).second) << "a label of its own";
        const bool lineless = m.name == u"DividedToolbar" || m.name == u"Backgrounds";
        EXPECT_EQ(m.key.has_value(), !lineless);
        EXPECT_EQ(m.colourSet >= 0, m.group.startsWith(u"ColorEx") || !m.storedAs.isEmpty());
        EXPECT_TRUE(!m.area || m.kind == MemberKind::Rectangle);
        EXPECT_EQ(m.settable(), m.name != u"Backgrounds" && m.name != u"NbrBackgroundAll");
    }
    // A group's members are on its line, and so are a strip's cell sizes.
    EXPECT_EQ(findSkinMember(u"TextToolbar.FontWeight")->key, SkinLineIndex::Key::Toolbar);
    EXPECT_EQ(findSkinMember(u"ColorExMail.Low")->key, SkinLineIndex::Key::ColorMailText);
    EXPECT_EQ(findSkinMember(u"ImagesPOOMHeight")->key, SkinLineIndex::Key::ImagesPOOM);
    // The all-views set's colours are written on the plain colours' lines.
    EXPECT_EQ(findSkinMember(u"ColorExNormal.High")->key,
              SkinLineIndex::Key::ColorHighPriorityText);
    EXPECT_EQ(findSkinMember(u"ColorExNormal.Normal")->key, SkinLineIndex::Key::ColorNormalText);
}

// The background list is shown as dump shows it, and refuses a text.
TEST(SkinMembers, TheBackgroundListAndItsCountAreReadButNotSetFromAText) {
    CGlanceway skin;
    ApplyNewSkinValues(skin);
    ASSERT_TRUE(skin.AddBackground(QStringLiteral("sea.bmp")).ok());
    ASSERT_TRUE(skin.AddBackground(QStringLiteral("sky.bmp")).ok());
    const SkinMember* list = findSkinMember(u"Backgrounds");
    const SkinMember* count = findSkinMember(u"NbrBackgroundAll");
    EXPECT_EQ(list->entries(skin), QStringList({"sea.bmp", "sky.bmp"}));
    EXPECT_EQ(list->valueText(skin), "sea.bmp\nsky.bmp");
    EXPECT_EQ(count->number(skin), skin.BackgroundCountMarker());
    const CGlanceway before = skin;
    for (const SkinMember* m : {list, count}) {
        const Outcome set = m->setFromText(skin, QStringLiteral("3"));
        EXPECT_FALSE(set.ok());
        EXPECT_TRUE(set.reason().contains(m->name)) << set.reason();
    }
    EXPECT_TRUE(skin == before);
}

TEST(SkinMembers, NamesAreLookedUpExactly) {
    EXPECT_NE(findSkinMember(u"ColorExMail.High"), nullptr);
    EXPECT_EQ(findSkinMember(u"colorexmail.high"), nullptr);
    EXPECT_EQ(findSkinMember(u"ColorExMail"), nullptr);
    EXPECT_EQ(findSkinMember(u"High"), nullptr);
    EXPECT_EQ(findSkinMember(u"backgrounds"), nullptr);
    EXPECT_EQ(findSkinMember(u""), nullptr);
    const SkinMember* align = findSkinMember(u"TextDate.Align");
    ASSERT_NE(align, nullptr);
    EXPECT_EQ(align->group, "TextDate");
    EXPECT_EQ(align->field(), "Align");
    EXPECT_EQ(findSkinMember(u"RectMain")->field(), "RectMain");
}
