#include "platform/ui.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/uifake.h"

namespace wexa {
namespace ui_test {
namespace {

// What a box answers by itself: nobody's answer (batch mode goes on with OK), and the keys of a
// person, Escape cancelling or saying No and Enter confirming.
TEST(MessageAnswer, NobodyEscapeAndEnterEachHaveTheirButton) {
  // The buttons are a set of bits, and the answer depends on which are present. With Yes and
  // YesToAll there is no No or Cancel to fall back on, so even Escape gives Yes; an empty set
  // answers as if it held OK.
  const struct {
    TMsgDlgButtons buttons;
    TModalResult nobody, escape, enter;
  } cases[] = {
      {mbOK, mrOk, mrOk, mrOk},
      {mbOKCancel, mrOk, mrCancel, mrOk},
      {mbYesNo, mrNo, mrNo, mrYes},
      {mbYesNoCancel, mrCancel, mrCancel, mrYes},
      {mbCancel, mrCancel, mrCancel, mrCancel},
      {mbAbort | mbRetry | mbIgnore, mrIgnore, mrAbort, mrRetry},
      {mbYes | mbNo | mbYesToAll | mbNoToAll, mrNo, mrNo, mrYes},
      {mbYes | mbYesToAll, mrYes, mrYes, mrYes},
      {mbClose, mrClose, mrClose, mrClose},
      {0, mrOk, mrOk, mrOk},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DefaultMessageAnswer(c.buttons), c.nobody) << c.buttons;
    EXPECT_EQ(EscapeMessageAnswer(c.buttons), c.escape) << c.buttons;
    EXPECT_EQ(EnterMessageAnswer(c.buttons), c.enter) << c.buttons;
  }
}

TEST(ScriptedUserInterface, AnswersInOrderAndRecordsTheAsks) {
  TScriptedUserInterface fake;
  // The fake is declared before the scope and therefore outlives it.
  TUserInterfaceScope scope(fake);
  fake.AnswerMessage(mrYes);
  fake.AnswerPick(true, {2});
  fake.AnswerInput(false);
  EXPECT_EQ(UI().MessageDlg("Opslaan?", TMsgDlgType::mtConfirmation, mbYesNoCancel), mrYes);
  std::vector<int32_t> picked;
  EXPECT_TRUE(UI().PickFromList("Kies", {"a", "b", "c"}, false, picked));
  EXPECT_EQ(picked, std::vector<int32_t>{2});
  std::string value = "keep";
  EXPECT_FALSE(UI().InputQuery("Naam", "Nieuwe naam", value));
  EXPECT_EQ(value, "keep");
  ASSERT_EQ(fake.Asked.size(), 3u);
  EXPECT_EQ(fake.Asked[0].Text, "Opslaan?");
  EXPECT_EQ(fake.Asked[1].Items.size(), 3u);
  EXPECT_EQ(fake.Pending(), 0u);
}

TEST(ScriptedUserInterface, UnexpectedAsksFailLoudlyUnlessLenient) {
  TScriptedUserInterface fake;
  TUserInterfaceScope scope(fake);
  EXPECT_THROW(UI().MessageDlg("?", TMsgDlgType::mtWarning, mbOK), std::logic_error);
  fake.AnswerPick(true, {5});
  std::vector<int32_t> picked;
  EXPECT_THROW(UI().PickFromList("Kies", {"a"}, false, picked), std::logic_error);  // outside the list
  fake.AnswerInput(true, "x");
  EXPECT_THROW(UI().MessageDlg("?", TMsgDlgType::mtWarning, mbOK), std::logic_error);  // wrong kind
  // When lenient, an ask without a fitting answer gets what DefaultMessageAnswer gives for its
  // buttons, here No.
  fake.Strict = false;
  EXPECT_EQ(UI().MessageDlg("?", TMsgDlgType::mtWarning, mbYesNo), mrNo);
}

TEST(ScriptedUserInterface, ProgressCancelsAfterTheScriptedPollAndScopesBalance) {
  TScriptedUserInterface fake;
  TUserInterfaceScope scope(fake);
  // Only calls of Cancelled count as polls: the first two say no, Step does not count, and the
  // third says yes.
  fake.CancelProgressAfter(3);
  {
    TProgressScope progress("Berekenen", 10, true);
    EXPECT_FALSE(progress.Cancelled());
    EXPECT_FALSE(progress.Cancelled());
    progress.Step(4, "stap");
    EXPECT_TRUE(progress.Cancelled());
    EXPECT_EQ(fake.ProgressDepth, 1);
  }
  { TBusyScope busy; }
  // The depth returns to zero once the scopes have ended, while the position and the greatest busy
  // depth keep their last values.
  EXPECT_EQ(fake.ProgressDepth, 0);
  EXPECT_EQ(fake.ProgressPosition, 4);
  EXPECT_EQ(fake.MaxBusyDepth, 1);
  EXPECT_EQ(fake.UnbalancedEnds, 0);
}

TEST(UserInterface, WithoutOneSetNobodyAnswers) {
  std::vector<std::string> paths;
  // No scope is open here, yet UI() can still be called: choosing a file reports that nothing was
  // chosen.
  EXPECT_FALSE(UI().ChooseOpenFile(TFileChoice{}, paths));
  EXPECT_FALSE(UI().ProgressCancelled());
}

}  // namespace
}  // namespace ui_test
}  // namespace wexa
