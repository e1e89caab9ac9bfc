#include "base/text.h"
#include "engine/scene_fixture.h"
#include "engine/text/text_block.h"

namespace {

using testing::ElementsAre;
using Layout = SceneFixture;

std::vector<std::string> LinesOf(const Text& text) {
    std::vector<std::string> lines;
    for (const TextLine& line : text.Block().lines) {
        lines.emplace_back();
        for (const Letter& letter : line.letters) AppendCodePoint(lines.back(), letter.codePoint);
    }
    return lines;
}

TEST_F(Layout, AnchorsFollowTheParentFromTheBottomLeft) {
    Node& parent = Box(root, {100, 200, 500, 1000});
    Node& quarter = parent.AddChild("Quarter").Place(0.5f, 0.5f, 1, 1);
    Node& strip = parent.AddChild("Strip").DockTop(50, {.left = 10, .right = 30, .top = 5});
    Node& badge = parent.AddChild("Badge").PlaceAt(Anchor::BottomRight, {-10, 10}, {40, 20});
    Node& inner = parent.AddChild("Inner").SetPivot(Anchor::Top).Fill({1, 2, 3, 4});
    parent.SetWidth(800);

    EXPECT_EQ(quarter.WorldRect(), (Rect{500, 600, 900, 1000}));
    EXPECT_EQ(strip.WorldRect(), (Rect{110, 945, 870, 995}));
    EXPECT_EQ(badge.WorldRect(), (Rect{850, 210, 890, 230}));
    EXPECT_EQ(inner.WorldRect(), (Rect{101, 202, 897, 996}));
    EXPECT_EQ(badge.RectIn(quarter), (Rect{150, -590, 190, -570}));

    parent.SetScale(2).SetRotation(90);
    EXPECT_LT((parent.ToWorld({10, 0}) - Vec2{100, 220}).Length(), 0.01f);
    EXPECT_LT((badge.ToLocal(badge.ToWorld({3, 4})) - Vec2{3, 4}).Length(), 0.01f);
}

TEST_F(Layout, ARowGivesFixedContentAndFlexTheirShares) {
    Node& row = Box(root, {0, 0, 1000, 100});
    row.Add<RowLayout>(StackOptions{.spacing = 10, .padding = Insets::All(20), .align = Align::Left});
    Node& icon = row.AddChild("Icon").SetSize({40, 40});
    Node& label = row.AddChild("Label").Add<Text>("灵石", 30);
    row.AddChild("Hidden").SetWidth(500).SetActive(false);
    Node& overlay = row.AddChild("Overlay").SetIgnoresLayout(true);
    Node& one = row.AddChild("One").SetFlex(1);
    Node& four = row.AddChild("Four").SetFlex(4);
    Frames();

    EXPECT_EQ(icon.WorldRect(), (Rect{20, 30, 60, 70}));
    EXPECT_EQ(label.WorldRect(), (Rect{70, 20, 130, 80}));
    EXPECT_EQ(one.WorldRect(), (Rect{140, 20, 306, 80}));
    EXPECT_EQ(four.WorldRect(), (Rect{316, 20, 980, 80}));
    EXPECT_EQ(overlay.WorldRect(), row.WorldRect());

    one.Fill();
    Frames();
    EXPECT_EQ(one.WorldRect(), (Rect{140, 20, 306, 80}));
}

TEST_F(Layout, NestedListsGrowWithTheirWrappedTextEvenWhileHidden) {
    Node& list = Box(root, {0, 0, 400, 1000}).SetActive(false).AddChild("List").DockTop(0);
    list.Add<ColumnLayout>(10);
    list.Add<SizeFitter>();
    Node& row = list.AddChild("Row");
    row.Add<RowLayout>();
    row.AddChild("Icon").SetSize({100, 20});
    Text& story = row.AddChild("Story").Add<Text>("一二三四", 100);
    Node& grid = list.AddChild("Grid");
    grid.Add<GridLayout>(GridOptions{.columns = 3, .spacing = {20, 5}});
    for (int i = 0; i < 4; ++i) grid.AddChild("Cell");

    list.LayoutNow();
    EXPECT_FLOAT_EQ(list.Height(), 2 * 118 + 10 + 245);

    list.Parent()->SetActive(true);
    Frames();
    story.SetText("一");
    Frames();
    EXPECT_EQ(grid.Child(3).WorldRect(), (Rect{0, 627, 120, 747}));
}

TEST_F(Layout, AnAspectFitterFollowsItsParent) {
    Node& frame = Box(root, {0, 0, 100, 100});
    Node& portrait = frame.AddChild("Portrait").SetPivot(Anchor::Top);
    portrait.Add<AspectFitter>(AspectFitter::Mode::Cover, 0.5f);
    Frames();
    frame.SetWidth(200);
    Frames();
    EXPECT_EQ(portrait.WorldRect(), (Rect{0, -300, 200, 100}));
}

TEST_F(Layout, LinesBreakAsTheyShould) {
    const std::pair<std::string_view, std::vector<std::string>> cases[] = {
        {"一二三四，五六", {"一二三", "四，五六"}},
        {"一二三（四五）", {"一二三", "（四五）"}},
        {"甲 1%（乙丙）", {"甲 1%", "（乙丙）"}},
        // A label keeps its figure, unless the two are longer than a line; a wide gap parts two of them.
        {"灵石 12345", {"灵石 ", "12345"}},
        {"一，灵石 12", {"一，", "灵石 12"}},
        {"得灵粮+4", {"得灵粮", "+4"}},  // a label keeps its figure even where it is left alone
        {"甲 1   乙 2", {"甲 1   ", "乙 2"}},
        // A figure written with letters or a colon stays whole.
        {"契灵上限 LV.51", {"契灵上限 ", "LV.51"}},
        {"下1点 03:20", {"下1点 ", "03:20"}},
        // A number keeps its magnitude. A separator never ends a line, nor opens one: the break stands for it. An
        // arrow goes to the line after it, and a separator on a line of its own stays.
        {"得12.5万", {"得", "12.5万"}},
        {"主角 · 筑基", {"主角 ", "筑基"}},
        {"攻击三｜防御", {"攻击三", "防御"}},
        {"攻 12 → 15", {"攻 12 ", "→ 15"}},
        {"甲\n· 乙丙", {"甲\n", "· 乙丙"}},
        {"甲乙丙丁 ·", {"甲乙丙丁 ", "·"}},
        // A word or two beside a separator is read whole, and parts only where it is longer than a line.
        {"甲 · 乙丙丁", {"甲 ", "乙丙丁"}},
        {"一，乙丙丁 · 戊", {"一，", "乙丙丁 ", "戊"}},
        {"甲·乙丙丁戊", {"甲", "乙丙丁", "戊"}},
        // One that a player typed, which a joiner after it marks, is a letter of what was typed, and stays.
        {"甲·\u2060乙丙丁戊", {"甲", "·乙丙丁", "戊"}},
        {"甲乙 |\u2060 丙丁", {"甲乙 ", "| 丙丁"}},
        {"一\n\n二", {"一\n", "\n", "二"}},
        {"<b>一</b><color=#ff0000>二三四五六</color>", {"一二三四", "五六"}},
        // A paragraph does not end on one letter, with its mark or its 万, while the line before can spare a unit
        // and keep two letters; a line feed ends a paragraph.
        {"一二三四五", {"一二三", "四五"}},
        {"一二三四五。", {"一二三", "四五。"}},
        {"一二三，5万", {"一二", "三，5万"}},
        {"一二三四五六。", {"一二三四", "五六。"}},
        {"一二三四五\n六", {"一二三", "四五\n", "六"}},
        {"一。」A三", {"一。」A", "三"}},
        // A line does not end on one character after a mark that ends a clause, which starts the next word, where
        // the paragraph keeps its number of lines; a colon leads to what follows it.
        {"一二，三四五六", {"一二，", "三四五六"}},
        {"一。」二三", {"一。」", "二三"}},
        {"一二，三四五六七", {"一二，三", "四五六七"}},
        {"一二：三四五六", {"一二：三", "四五六"}},
        {"<i>一", {"<i>一"}},
        // A label two blanks from its figure keeps it; the entries of a list part between them, and a long one
        // breaks as a sentence does.
        {"一，二  +1", {"一，", "二  +1"}},
        {"得：甲  +1; 乙丙  +2", {"得：", "甲  +1; ", "乙丙  +2"}},
        {"甲乙、丙丁戊、己", {"甲乙、", "丙丁戊、", "己"}},
        {"伤：甲乙丙、丁", {"伤：", "甲乙丙、", "丁"}},
        {"一二三四五六七八九十甲乙丙、丁", {"一二三四", "五六七八", "九十甲乙", "丙、丁"}},
        // A sentence that names a few things fills its lines, and so does an entry of a list that is a clause; a
        // list on a line of its own keeps its entries.
        {"甲乙丙，丁、戊己庚", {"甲乙丙，", "丁、戊", "己庚"}},
        {"甲、一二三四五六七", {"甲、一二", "三四五", "六七"}},
        {"甲，乙\n丙丁、戊己庚", {"甲，乙\n", "丙丁、", "戊己庚"}},
    };
    Text& text = Box(root, {0, 0, 120, 500}).Add<Text>("", 30);
    for (const auto& [source, lines] : cases) EXPECT_EQ(LinesOf(text.SetText(source)), lines);
    EXPECT_GT(LinesOf(text.SetText("WWWWWWWWWWWW")).size(), 2u);
    EXPECT_EQ(text.SetText("<b>名</b>").SetMarkup(false).PlainText(), "<b>名</b>");
    // A text shown as it stands, as what a player typed, keeps every letter where it wraps.
    for (const std::string_view typed : {"攻击三｜防御", "主角 · 筑基"})
        EXPECT_EQ(Join(LinesOf(text.SetText(typed).SetMarkup(false)), ""), typed);
}

TEST_F(Layout, ACentredListThatWrapsPartsItsEntriesEvenly) {
    const float fourEntries = Box(root, {0, 0, 10, 10}).Add<Text>("甲乙 · 丙丁 · 戊己 · 庚辛", 30).PreferredWidth();
    Text& text = Box(root, {0, 0, fourEntries + 5, 500}).Add<Text>("", 30);
    const auto fromTheLeft = [&](std::string_view source) {
        return LinesOf(text.SetText(source).SetAlign(Align::TopLeft));
    };
    const auto centred = [&](std::string_view source) { return LinesOf(text.SetText(source).SetAlign(Align::Top)); };
    constexpr std::string_view kList = "甲乙 · 丙丁 · 戊己 · 庚辛 · 壬癸";
    EXPECT_THAT(fromTheLeft(kList), ElementsAre("甲乙 · 丙丁 · 戊己 · 庚辛 ", "壬癸"));
    EXPECT_THAT(centred(kList), ElementsAre("甲乙 · 丙丁 · 戊己 ", "庚辛 · 壬癸"));
    EXPECT_THAT(LinesOf(text.SetAlign(Align::Center)), ElementsAre("甲乙 · 丙丁 · 戊己 ", "庚辛 · 壬癸"));
    EXPECT_THAT(centred("甲乙 · 丙丁 · 戊己 · 庚辛\n壬癸 · 子丑"),
                ElementsAre("甲乙 · 丙丁 · 戊己 · 庚辛\n", "壬癸 · 子丑"))
        << "a list that fits its line is left whole";
    constexpr std::string_view kParted = "甲乙丙丁戊己庚辛壬癸子丑寅卯辰巳午未申酉 · 戌亥";
    EXPECT_EQ(centred(kParted), fromTheLeft(kParted)) << "nor is one that parts but at its separators";
    Text& narrow = Box(root, {0, 0, 240, 500}).Add<Text>("甲乙丙丁戊己 · 庚辛", 30).SetAlign(Align::Top);
    EXPECT_THAT(LinesOf(narrow), ElementsAre("甲乙丙丁戊己 ", "庚辛")) << "no entry is broken to even the lines";
    // A separator that a player typed, as in a sect's name, is no place to part the entries at.
    EXPECT_THAT(centred("甲乙 · 丙丁 · 戊己 · 庚辛·\u2060壬癸"), ElementsAre("甲乙 · 丙丁 · 戊己 ", "庚辛·壬癸"));
    constexpr std::string_view kTyped = "甲乙 · 丙丁 · 戊己·\u2060庚辛 · 壬癸";
    EXPECT_EQ(centred(kTyped), fromTheLeft(kTyped)) << "nor is a typed name parted to even the lines";
}

TEST_F(Layout, ATagWhoseOpeningAJoinerFollowsIsShownAsItStands) {
    Text& text = Box(root, {0, 0, 500, 100}).Add<Text>("<\u2060b>剑<\u2060/color><b>宗</b>", 30);
    EXPECT_EQ(text.PlainText(), "<b>剑</color>宗");
    std::string bold;
    for (const Letter& letter : text.Block().lines.at(0).letters) {
        if (letter.bold) AppendCodePoint(bold, letter.codePoint);
    }
    EXPECT_EQ(bold, "宗");
}

TEST_F(Layout, AMarkThatEndsAFullLineHangsItsBlankHalfPastIt) {
    // Four and a half ems: "，" keeps its word on the line with half of it to spare, and the line is set no wider
    // than the box; "；", whose ink is in its middle, does not.
    Text& text = Box(root, {0, 0, 135, 500}).Add<Text>("", 30);
    EXPECT_THAT(LinesOf(text.SetText("一二三四，五六")), ElementsAre("一二三四，", "五六"));
    EXPECT_LE(text.Block().extent.x, 135);
    EXPECT_TRUE(text.Block().fits);
    EXPECT_THAT(LinesOf(text.SetText("一二三四；五六")), ElementsAre("一二三", "四；五六"));
    EXPECT_THAT(LinesOf(text.SetText("一二三四，五六").SetWrap(false)), ElementsAre("一二三四，五六"));
}

TEST_F(Layout, TextThatIsTooLongIsCutOverflowsOrShrinks) {
    Text& text = Box(root, {0, 0, 120, 20}).Add<Text>("一二三四五六", 30);
    EXPECT_THAT(LinesOf(text), ElementsAre("一二三四"));
    EXPECT_EQ(text.Block().droppedLines, 1);
    EXPECT_THAT(LinesOf(text.SetOverflow()), ElementsAre("一二三四", "五六"));
    // A lone last letter that is cut takes nothing from the line that is seen.
    EXPECT_THAT(LinesOf(text.SetText("一二三四五").SetOverflow(false)), ElementsAre("一二三四"));
    EXPECT_THAT(LinesOf(text.SetOverflow()), ElementsAre("一二三", "四五"));
    text.SetText("一二三四五六");
    EXPECT_EQ(text.SetBestFit(10, 30).Block().size, 20);
    EXPECT_EQ(text.SetBestFit(25, 30).Block().size, 25);
}

}  // namespace
