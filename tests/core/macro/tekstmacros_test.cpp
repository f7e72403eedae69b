// Sheet texts that are macros, through the display texts as a redraw builds them.
#include "core/macro/tekstmacros.h"

#include <gtest/gtest.h>

#include <string>

#include "core/drawing/annotatieteksten.h"
#include "core/drawing/weergave.h"
#include "core/drawing/weergaveteksten.h"
#include "core/model/aanmaken.h"
#include "core/model/annotaties.h"
#include "macrotestnet.h"

namespace wexa {
namespace tekstmacros_test {
namespace {

using macro_test::TMacroNet;

class TextMacros : public ::testing::Test {
 protected:
  void SetUp() override { ConnectTextMacros(); }
  void TearDown() override { TextMacroHooks() = TTextMacroHooks{}; }

  TTekst* Text(const std::string& lines) {
    TTekst* text = CreateText(n_.t.net);
    n_.t.net->TekstLijst.push_back(text);
    AddTextPresentation(text, n_.t.sheet, 10, 10);
    text->Tekst.SetText(lines);
    return text;
  }
  void Build() { BuildDisplayTextsDefault(*n_.t.net, *StandardViews().Laagspanning, bGeen, true, true); }

  TMacroNet n_;
};

TEST_F(TextMacros, OutputShowsPlainTextStaysAndUnsafeCommandsAreRefused) {
  TTekst* macro = Text("SET(x, 'Net')\nTEXT(x, ' ', 2)");
  TTekst* plain = Text("Station Akkerweg\nLS-rek");
  TTekst* unsafe = Text("LOADFLOW\nTEXT('klaar')\nTEXT('weer')");
  Build();
  EXPECT_EQ(macro->Strings.Lines(), std::vector<std::string>{"Net 2"});
  EXPECT_EQ(plain->Strings.Lines(), (std::vector<std::string>{"Station Akkerweg", "LS-rek"}));
  // A calculation in a text is never run: the text says why instead of showing a result.
  ASSERT_FALSE(unsafe->Strings.Empty());
  EXPECT_NE(unsafe->Strings.Text().find("niet-toegestane"), std::string::npos) << unsafe->Strings.Text();
  EXPECT_EQ(n_.k1->LF9Result, nullptr);
}

TEST_F(TextMacros, OneBudgetPerRebuildAndANewOneForTheNext) {
  TTekst* first = Text("SET(i, 0)\nWHILE(1, =, 1)\nADD(i, 1)\nEND\nTEXT(i)");
  TTekst* second = Text("SET(i, 0)\nWHILE(1, =, 1)\nADD(i, 1)\nEND\nTEXT(i)");
  TTekst* quick = Text("TEXT('ok')");
  Build();
  // The runaway texts used up the rebuild's budget; the quick one after them has none left.
  EXPECT_NE(second->Strings.Text().find("Maximale uitvoeringstijd"), std::string::npos) << second->Strings.Text();
  EXPECT_NE(quick->Strings.Text().find("Maximale uitvoeringstijd"), std::string::npos) << quick->Strings.Text();
  first->Tekst.SetText("Eerste");
  second->Tekst.SetText("Tweede");
  Build();  // a new rebuild has a budget of its own
  EXPECT_EQ(quick->Strings.Lines(), std::vector<std::string>{"ok"});
}

}  // namespace
}  // namespace tekstmacros_test
}  // namespace wexa
