/*
 * Tests the base helpers one by one: formatting, rounding, random numbers, noise, dates and the
 * log file. The log tests work on real files in the test's data folder and write through the
 * global Log while a FileLog is alive, so the file's size and place show what the sink did.
 */
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "engine/base/log_sinks.h"
#include "tests/support/engine_test.h"

namespace Engine {
namespace {

using BasicsTest = EngineTest;

TEST_F(BasicsTest, FormatSurvivesAWrongPattern) {
  // With the arguments 7 and "b", {1} is "b" and {0} is 7. An index past the arguments, a name, a
  // negative index and an unclosed brace stay as they were written.
  const std::pair<const char*, const char*> cases[] = {
      {"{1} of {0}{0}", "b of 77"}, {"{{0}}", "{0}"}, {"{2} {x} {-1} {", "{2} {x} {-1} {"}, {"} {0", "} {0"}};
  for (const auto& [pattern, expected] : cases) EXPECT_EQ(Format(pattern, 7, "b"), expected);
}

TEST_F(BasicsTest, RoundingGoesToEvenAndSaturates) {
  // Halves go to the even neighbour, so 0.5 gives 0 but 1.5 gives 2. Too large a number stops at
  // the limit, and NaN gives 0.
  EXPECT_THAT(
      (std::vector{RoundToInt(0.5), RoundToInt(1.5), RoundToInt(-2.5), RoundToInt(1e30), RoundToInt(NAN)}),
      testing::ElementsAre(0, 2, -2, INT32_MAX, 0));
}

TEST_F(BasicsTest, ASeedRepeatsItsNumbersButNotTheUuids) {
  const auto draw = [] {
    Random::Seed(Text::StableHash("island"));
    std::vector<int> numbers(100);
    std::ranges::generate(numbers, [] { return Random::Int(-1, 2); });
    return std::pair(numbers, Random::NewUuid());
  };
  const auto [first, firstId] = draw();
  const auto [second, secondId] = draw();
  EXPECT_EQ(first, second);
  EXPECT_NE(firstId, secondId);
  // The upper bound 2 is never drawn. The seed is fixed, so a hundred draws cannot miss a value in
  // one run only.
  EXPECT_EQ(std::set(first.begin(), first.end()), (std::set{-1, 0, 1}));
  // Pins the hash itself, because another value would change the numbers of every seed made from a
  // text.
  EXPECT_EQ(Text::StableHash("a"), static_cast<int32_t>(0xE40C292C));
}

TEST_F(BasicsTest, NoiseIsSmoothAndSpreadsOverItsRange) {
  float low = 1, high = 0;
  for (float x = -20; x < 20; x += 0.01f) {
    const float value = Noise(x, 0.4f);
    ASSERT_NEAR(value, Noise(x + 0.01f, 0.4f), 0.03f) << x;
    low = std::min(low, value);
    high = std::max(high, value);
  }
  // The range must be used as well as kept: noise that stayed near 0.5 would pass the smoothness
  // check but fail here.
  EXPECT_THAT(low, testing::AllOf(testing::Ge(0), testing::Lt(0.3f)));
  EXPECT_THAT(high, testing::AllOf(testing::Le(1), testing::Gt(0.7f)));
}

TEST_F(BasicsTest, DatesConvertBothWaysAndImpossibleOnesAreRefused) {
  EXPECT_EQ(DateTime::Utc(1709210096).ToText(), "2024-02-29T12:34:56");
  EXPECT_EQ(DateTime::Parse("2024-02-29 12:34:56Z")->ToUnix(), 1709210096);
  EXPECT_EQ(DateTime::Utc(-1).ToText(), "1969-12-31T23:59:59");
  EXPECT_EQ(DateTime::Utc(INT64_MAX).Year, 9999);
  for (const char* wrong : {"2023-02-29", "2024-01-01T24:00", "2024-1-1", "soon"})
    EXPECT_FALSE(DateTime::Parse(wrong)) << wrong;
}

TEST_F(BasicsTest, TheLogFileIsBoundedAndHasNoColourTags) {
  const std::filesystem::path path = DataFolder() / "test.log";
  FileLog log(path, 1000);
  for (int i = 0; i < 500; ++i) Log::Info("<color=cyan>Tag</color> :: line");
  constexpr size_t LINE = std::string_view("Tag :: line\n").size();
  EXPECT_LE(std::filesystem::file_size(path), 1000 + LINE);
  // A line without its tags has 12 bytes, so 83 lines make 996 and the 84th passes the limit: the
  // rotated file holds 84 * 12 = 1008 bytes.
  EXPECT_EQ(std::filesystem::file_size(path.string() + ".1"), (1000 / LINE + 1) * LINE);
}

// Its folder was moved away, and another put in its place.
TEST_F(BasicsTest, TheLogFileDoesNotRotateAFileOfAnotherFolder) {
  namespace fs = std::filesystem;
  const fs::path folder = DataFolder() / "game";
  fs::create_directory(folder);
  FileLog log(folder / "test.log", 1000);
  Log::Info("first");
  // An open file keeps its identity through a rename, so the log goes on writing in the moved
  // folder. The 500 lines of 5 bytes pass the limit, and a rotation by path would then hit the
  // restored file.
  fs::rename(folder, DataFolder() / "moved");
  fs::create_directory(folder);
  std::ofstream(folder / "test.log") << "restored";
  for (int i = 0; i < 500; ++i) Log::Info("line");
  std::stringstream restored;
  restored << std::ifstream(folder / "test.log").rdbuf();
  EXPECT_EQ(restored.str(), "restored");
  EXPECT_FALSE(fs::exists(folder / "test.log.1"));
  EXPECT_GT(fs::file_size(DataFolder() / "moved/test.log"), 1000u);
}

TEST_F(BasicsTest, ALogThatIsNoFileIsLeftAloneAndNothingWaits) {
  const std::filesystem::path pipe = DataFolder() / "pipe.log";
  // Opening a pipe for writing normally blocks until somebody reads it, so a log that did so would
  // hang here.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  for (const std::filesystem::path& path : {pipe, DataFolder()}) {
    FileLog log(path, 1000);
    Log::Info("line");
  }
  EXPECT_TRUE(std::filesystem::is_fifo(pipe));
}

}  // namespace
}  // namespace Engine
