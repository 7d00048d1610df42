// How a conversation line is typed and spoken: the sentence cut, the melodies, the steps.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/text/utf16.h"
#include "town_people/conversation_speech.h"

namespace {

using ConversationSpeech::Step;

std::vector<std::string> Pieces(const std::string& text) {
  std::vector<std::string> out;
  for (const auto& piece : ConversationSpeech::SplitSentences(engine::Text::ToUtf16(text))) out.push_back(engine::Text::FromUtf16(piece));
  return out;
}

// The melody is that of the first piece alone; later pieces are checked for their cut only.
struct Cut {
  const char* text;
  std::vector<std::string> pieces;
  std::vector<float> firstMelody;
};

TEST(ConversationSpeech, TextsAreCutIntoSentencesThatChooseTheirMelody) {
  // A run of dots closes one sentence, a comma cuts as well, and the space after a mark goes to
  // the next piece. The dot inside "3.5" does not cut, and blanks left at the end make no piece of
  // their own.
  const std::vector<Cut> cuts = {
      {"Hi.", {"Hi."}, {50, 45}},
      {"Wait... what?", {"Wait...", " what?"}, {50, 50, 48, 42, 41}},
      {"NO!", {"NO!"}, {50, 48, 45, 44, 50, 60, 45}},
      {"Well, then", {"Well,", " then"}, {45, 42, 50}},
      {"Why? Because.", {"Why?", " Because."}, {45, 42, 45, 55, 60}},
      {"3.5 coins", {"3.5 coins"}, {50, 45}},
      {"Done.  ", {"Done."}, {50, 45}},
  };
  for (const auto& cut : cuts) {
    EXPECT_EQ(Pieces(cut.text), cut.pieces) << cut.text;
    EXPECT_EQ(ConversationSpeech::MelodyOf(engine::Text::ToUtf16(cut.pieces.front())), cut.firstMelody) << cut.text;
  }
}

TEST(ConversationSpeech, HiShowsTheHWithTheIWhichSpeaksAndTheFullStopWaitsLonger) {
  const auto steps = ConversationSpeech::Steps(u"Hi.");
  // One step for each of the three characters and one more for the end position.
  ASSERT_EQ(steps.size(), 4u);
  EXPECT_EQ(steps[0].vowel, 0);
  EXPECT_EQ(steps[0].waitSteps, 0);  // the H shows in the same frame as the i
  EXPECT_EQ(steps[1].vowel, 'i');
  EXPECT_EQ(steps[1].waitSteps, 1);
  EXPECT_FLOAT_EQ(steps[2].waitSteps, 1.1f);
  EXPECT_FLOAT_EQ(steps[3].waitSteps, 1.1f);  // the end position; no pause after the last sentence
  EXPECT_EQ(steps[3].visibleCharacters, 4);
}

float TotalWait(const std::vector<Step>& steps) {
  float total = 0;
  for (const auto& step : steps) total += step.waitSteps;
  return total;
}

TEST(ConversationSpeech, TwoSentencesPauseATwelfthLongerBetweenThemUnlessTheyReadTheSame) {
  const auto steps = ConversationSpeech::Steps(u"Wait... what?");
  // Compared exactly, so a pause that rounds to a neighbouring float would not be found.
  const auto pause = std::find_if(steps.begin(), steps.end(), [](const Step& s) { return s.waitSteps == 1.2f; });
  ASSERT_NE(pause, steps.end());
  EXPECT_EQ(pause->visibleCharacters, 8);  // "Wait..." and the end position: the space shows already
  EXPECT_EQ(std::count_if(steps.begin(), steps.end(), [](const Step& s) { return s.waitSteps == 1.2f; }), 1);
  // The leading space matters: without it the pieces would be "Ha." and " Ha.", which differ.
  const auto same = ConversationSpeech::Steps(u" Ha. Ha.");  // " Ha." twice
  EXPECT_EQ(std::count_if(same.begin(), same.end(), [](const Step& s) { return s.waitSteps == 1.2f; }), 0);
  EXPECT_GT(TotalWait(steps), 0);
}

TEST(ConversationSpeech, CapitalsOnlySpeakRandomVowelsOnEvenPositionsWithoutPausingForPunctuation) {
  const auto steps = ConversationSpeech::Steps(u"NO!");
  ASSERT_EQ(steps.size(), 4u);
  for (size_t i = 0; i < steps.size(); ++i) {
    // Positions 0 and 2 speak and wait one step, 1 and 3 show along with them. The "!" at position
    // 2 waits 1 and not the 1.1 of a full stop.
    EXPECT_EQ(steps[i].vowel, i % 2 == 0 ? '*' : 0) << i;
    EXPECT_EQ(steps[i].waitSteps, i % 2 == 0 ? 1.0f : 0.0f) << i;
  }
  // Six characters and the end position make seven steps, so the even ones are 0, 2, 4 and 6: four
  // vowels.
  const auto chinese = ConversationSpeech::Steps(u"你好，朋友。");
  EXPECT_EQ(std::count_if(chinese.begin(), chinese.end(), [](const Step& s) { return s.vowel == '*'; }), 4);
  EXPECT_EQ(std::count_if(chinese.begin(), chinese.end(), [](const Step& s) { return s.waitSteps == 1.1f; }), 0);
}

TEST(ConversationSpeech, TheStatementMelodyFallsAFifthOfAPitchPastTheMiddle) {
  const std::vector<float> statement{50, 45};
  // A value becomes an offset as (value - 50) / 25, so 45 gives -0.2. The fall comes at once after
  // 0.5, with no slope towards it.
  const std::vector<std::pair<float, float>> offsets = {{0, 0}, {0.25f, 0}, {0.5f, 0}, {0.51f, -0.2f}, {1, -0.2f}};
  for (const auto& [pos, offset] : offsets) {
    EXPECT_FLOAT_EQ((ConversationSpeech::LinearListInterpolation(statement, pos) - 50) / 25, offset) << pos;
  }
  // Rounded rather than cut down, the curve holds each value up to its point and rises after it.
  const std::vector<float> rising{0, 10, 20};
  EXPECT_FLOAT_EQ(ConversationSpeech::LinearListInterpolation(rising, 0.2f), 0);
  // The middle value 10 belongs to 0.5, and 0.6 is a fifth of the way from there to 1: 10 + 0.2 *
  // 10 = 12.
  EXPECT_FLOAT_EQ(ConversationSpeech::LinearListInterpolation(rising, 0.6f), 12);
}

TEST(ConversationSpeech, OneValueIsNoMelody) {
  // Caught by hand rather than with EXPECT_THROW so that the message can be compared too; FAIL
  // covers the case where nothing is thrown.
  try {
    (void)ConversationSpeech::LinearListInterpolation({50}, 0.5f);
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "The list must contain at least two values for interpolation.");
  }
}

}  // namespace
