/*
 * Checks how texts are loaded, chosen by language, counted, wrapped and drawn. Some tests build a
 * small TextTable by hand or read the shipped table directly, while others go through LangManager
 * and see what a player would see, fallback included. The engine must be started first, since the
 * texts come from its resources and the labels live in its scene. For scene texts, changes to
 * fields take effect only with Commit or RefreshEffect, so the tests call these before looking at
 * the copies.
 */
#include <algorithm>
#include <set>

#include "app/text/lang_manager.h"
#include "app/text/mesh_text_controller.h"
#include "app/text/text_helper.h"
#include "app/text/text_localizator.h"
#include "app/text/text_table.h"
#include "app/text/ui_text_controller.h"
#include "base/text.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/services.h"
#include "engine/widgets/text.h"
#include "platform/draw_list.h"
#include "support/game_test.h"

namespace bw {
namespace {

using Localisation = GameTest;

// Collects which of the places 0 to 3 a text refers to, without regard to order or repetition.
// Only the opening brace and digit are searched, so a place with a format after the number is
// found as well. "{1} of {0}" gives 0 and 1.
std::set<int> ArgumentsOf(const std::string& text) {
  std::set<int> places;
  for (int place = 0; place < 4; ++place) {
    if (Contains(text, "{" + ToText(place))) places.insert(place);
  }
  return places;
}

TEST_F(Localisation, TheTableSkipsBadLinesAndFallsBackToEnglish) {
  StartEngine();
  // Holds a blank line, an unknown key, a row with an empty Russian cell and a second row for the
  // same key. Only the unknown key is reported.
  const TextTable table(
      "key\tRU\tEN\n\nno_such_key\tа\tb\nbtn_play\t\tGo<br>on\\nnow\nbtn_play\tВторой\tSecond\n");
  ExpectError("no_such_key");
  // The Russian cell is empty, so English is used. The second btn_play row has Russian but is
  // ignored, because the first row for a key wins. Both <br> and a written-out \n become line
  // breaks.
  EXPECT_EQ(table.GetText(LangElement::btn_play, LangType::RU), "Go\non\nnow");
  // The table has no Arabic column at all, which leads to the same fallback.
  EXPECT_EQ(table.GetText(LangElement::btn_play, LangType::AR), "Go\non\nnow");
  // A key without a row gives the word "empty", which the next test uses to find missing texts.
  EXPECT_EQ(table.GetText(LangElement::btn_buy, LangType::EN), "empty");
}

TEST_F(Localisation, EveryKeyHasATextAndEveryTranslationItsArguments) {
  StartEngine();
  for (const auto& [element, name] : MembersOf<LangElement>()) {
    const std::string english = LangManager::GetText(element, LangType::EN);
    EXPECT_TRUE(!english.empty() && english != "empty") << name;
    for (const auto& language : MembersOf<LangType>()) {
      EXPECT_EQ(ArgumentsOf(LangManager::GetText(element, language.value)), ArgumentsOf(english))
          << name << " in " << language.name;
    }
  }
}

// Reads the table itself: the game falls back to English for an empty cell, which would hide a gap.
TEST_F(Localisation, EveryLanguageHasItsOwnTextWithTheSameArgumentsAndForms) {
  StartEngine();
  const std::vector<std::string> lines = Split(GetResources().ReadText("text/languages.tsv").value(), '\n');
  // The value of a LangType doubles as its column in the table, with the key in column 0.
  const auto english = static_cast<size_t>(LangType::EN);
  for (size_t line = 1; line < lines.size(); ++line) {
    const std::vector<std::string> row = Split(lines[line], '\t');
    // Passes over rows too short to have an English cell, such as the blank one after the final
    // line break.
    if (row.size() <= english) continue;
    // Counted words keep their forms in one cell, parted by bars. A text without a bar counts as
    // one form.
    const auto forms = [](const std::string& text) { return Split(text, '|').size(); };
    for (const auto& language : MembersOf<LangType>()) {
      const auto column = static_cast<size_t>(language.value);
      const std::string text = column < row.size() ? row[column] : "";
      const std::string where = row[0] + " in " + std::string(language.name);
      EXPECT_FALSE(text.empty()) << where;
      EXPECT_EQ(ArgumentsOf(text), ArgumentsOf(row[english])) << where;
      // Turkish, Korean and Japanese nouns keep one form after a number.
      const bool oneForm =
          language.value == LangType::TR || language.value == LangType::KR || language.value == LangType::JA;
      // These three languages may give a single form, but if they give more, the number must match
      // the English.
      if (!oneForm || forms(text) != 1) EXPECT_EQ(forms(text), forms(row[english])) << where;
    }
  }
}

TEST_F(Localisation, AFirstStartTakesTheDeviceLanguageWhereItMay) {
  // Korean, Turkish and Arabic are languages of the game, yet a first start does not choose them
  // by itself. A player has to.
  for (const char* code : {"ko", "tr", "ar", "zh", ""})
    EXPECT_EQ(LangManager::ChooseDefaultLanguage(code), LangType::EN) << code;
  // Only the language part counts; the region is dropped.
  options.locale = "pt_BR";
  StartGame();
  EXPECT_EQ(LangManager::GetCurrentLanguageISO(), "pt");
}

TEST_F(Localisation, CountedWordsTakeTheirForm) {
  StartEngine();
  const auto hours = [](int count) {
    return TextHelper::GetCorrectCounterString(count, LangElement::hours_splitted);
  };
  EXPECT_EQ(hours(21), "hours");
  EXPECT_EQ(hours(101), "hour");
  // A text without forms comes back whole, whatever the count.
  EXPECT_EQ(TextHelper::GetCorrectCounterString(5, LangElement::btn_play), "Play");
  LangManager::ChangeLanguage(LangType::RU);
  // Russian goes by the last digits: 21 takes the form of 1 and 22 that of 3, but 11 and 111 take
  // the third form because they end in 11.
  for (const auto& [count, form] :
       {std::pair{1, "час"}, {3, "часа"}, {11, "часов"}, {21, "час"}, {22, "часа"}, {111, "часов"}})
    EXPECT_EQ(hours(count), form) << count;
}

TEST_F(Localisation, ALabelFollowsTheLanguageEvenIfItWasHiddenAtTheChange) {
  StartEngine();
  Node& node = Instantiate("kit/label", GetScene().Stage());
  node.AddComponent<UITextController>().textCapType = TextCapType::UpperCase;
  node.AddComponent<TextLocalizator>().SetElement(LangElement::btn_play);
  const Text& label = node.RequireComponent<Text>();
  LangManager::ChangeLanguage(LangType::RU);
  EXPECT_EQ(label.GetText(), "ИГРАТЬ");
  // The hidden label misses the moment of change, so it has to be right once it is shown again.
  // The capitals come from the UITextController, and must be applied to the new text too.
  node.SetActive(false);
  LangManager::ChangeLanguage(LangType::EN);
  node.SetActive(true);
  EXPECT_EQ(label.GetText(), "PLAY");
}

TEST_F(Localisation, SceneTextsWrapAndShorten) {
  StartEngine();
  Node& node = Instantiate("kit/label", GetScene().Stage());
  auto& text = node.AddComponent<MeshTextController>();
  text.MeshText = node.GetComponent<Text>();
  // Sets the limit to exactly three words with single spaces. The double space makes the third
  // word too wide, so the line breaks there and both spaces vanish.
  text.WordWrapPixelWidth = static_cast<int>(text.WidthText("hay hay hay"));
  EXPECT_EQ(text.FormatText("hay hay  hay hay"), "hay hay\nhay hay");
  // A text that fits the width comes back uncut, even with a second argument smaller than its
  // length. Otherwise the dots count towards the width and a space before them is dropped. When
  // not even one letter fits, only the dots remain.
  EXPECT_EQ(text.GetClampedText("Ёжик", 2, 1000), "Ёжик");
  EXPECT_EQ(text.GetClampedText("Ёжик в тумане", 6, text.WidthText("Ёжик...")), "Ёжик...");
  EXPECT_EQ(text.GetClampedText("Ёжик в тумане", 5, 1), "...");
}

// The copies follow the text's letters, font and settings, and are drawn before the letters so that they lie
// behind them.
TEST_F(Localisation, SceneTextsLayTheirEffectCopiesBehindTheLetters) {
  StartEngine();
  Node& node = GetScene().Stage().AddChild("Counter");
  node.size = {400, 120};
  node.AddComponent<Text>();
  auto& text = node.AddComponent<MeshTextController>();
  // Without a label to measure with, the width is 0. TryFindMeshText then takes the Text on the
  // same node.
  EXPECT_EQ(text.WidthText("12"), 0);
  text.TryFindMeshText();
  ASSERT_TRUE(text.MeshText);
  text.OutlineWidth = 6;
  text.ShadowOffset = {3, -4};
  text.EffectColor = {1, 0, 0, 1};
  text.Effect = MeshTextEffect::Outline;
  text.RefreshEffect();
  ASSERT_EQ(text.EffectsCopies.size(), 8u);
  // The copies stand around the letters at half the outline width, 6 / 2 = 3 to each side. Valid
  // indexes are 0 to 7, and 8 gives no offset.
  EXPECT_EQ(text.EffectsCopies[5]->GetNode().position, (Vec2{-3, 3}));
  EXPECT_EQ(text.GetOutlineLocalPostionByIndex(8), Vec2{});
  text.Text = "12";
  text.Commit();
  // Comes after Commit, so the new font has to reach the existing copies without another one.
  text.ChangeFont(Font::Plain);
  for (const Ref<Text>& copy : text.EffectsCopies) {
    EXPECT_EQ(copy->GetText(), "12");
    EXPECT_EQ(copy->font, Font::Plain);
    EXPECT_EQ(copy->color, text.EffectColor);
  }
  // Measuring a different text must leave the shown one alone, which the next line checks.
  EXPECT_EQ(text.WidthTextWithoutChange("1234"), text.WidthText("1234"));
  EXPECT_EQ(text.MeshText->GetText(), "12");

  const std::vector<Vertex>& vertices = game->BuildFrame().vertices;
  const auto firstOf = [&](Color color) {
    return std::ranges::find_if(vertices, [&](const Vertex& vertex) { return vertex.color == color; });
  };
  // Needed because a missing letter colour would give the end of the list, and the comparison
  // below would then pass without proving anything.
  ASSERT_NE(firstOf(text.MeshText->color), vertices.end());
  EXPECT_LT(firstOf(text.EffectColor), firstOf(text.MeshText->color));

  // Changing the effect replaces the old copies: eight for the outline become one for the shadow.
  text.Effect = MeshTextEffect::Shadow;
  text.RefreshEffect();
  ASSERT_EQ(text.EffectsCopies.size(), 1u);
  EXPECT_EQ(text.EffectsCopies[0]->GetNode().position, text.ShadowOffset);
  // A copy that went with the text's children is passed over.
  node.DestroyChildren();
  // Gives the destruction a frame to take effect, so Commit, drawing and the final RefreshEffect
  // all meet references to copies that are gone.
  game->Step();
  text.Commit();
  game->BuildFrame();
  text.Effect = MeshTextEffect::None;
  text.RefreshEffect();
  EXPECT_TRUE(text.EffectsCopies.empty());
}

}  // namespace
}  // namespace bw
