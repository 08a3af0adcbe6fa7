/*
 * Pins the text that named formats give for numbers, durations and costs. The fixture installs
 * ZundFormatHelper, and the checks then go through the static FormatHelper, so the format name
 * passed in picks the rules. Numbers and durations run as tables, while the cost checks first load
 * the texts that the cost labels are looked up in.
 */
#include "game/shell/formatters/zund_format_helper.h"
#include "sdk/backend/economy/costs.h"
#include "sdk/core/formatters/default_formatters.h"
#include "sdk/core/localization/localization.h"
#include "sdk/idle/resources/resource_cost.h"
#include "tests/support/engine_test.h"

namespace Zund {
namespace {

class FormattersTest : public EngineTest {
 protected:
  FormattersTest() { Make<ZundFormatHelper>(); }
};

TEST_F(FormattersTest, Numbers) {
  // The suffix is chosen before rounding: 999999 stays in thousands and gives 1000k, not 1M. Large
  // negative values get grouped digits instead of a suffix, and an unknown format name falls back
  // to the default rules.
  const std::tuple<const char*, double, const char*> cases[] = {
      {"default", 0, "0"},
      {"default", 0.5, "1"},
      {"default", -0.2, "0"},
      {"default", 999, "999"},
      {"default", 999.6, "1000"},
      {"default", 1000, "1k"},
      {"default", 2675, "2.68k"},
      {"default", 1234, "1.23k"},
      {"default", 12345, "12.3k"},
      {"default", 123456, "123k"},
      {"default", 1.5e6, "1.5M"},
      {"default", 999999, "1000k"},
      {"default", -1234567, "-1,234,567"},
      {"default", 1e27, "1e27"},
      {"default", 9.96e30, "1e31"},
      {"default", 1.5e27, "1.5e27"},
      {"default", 1e30, "1e30"},
      {"default", INFINITY, "Infinity"},
      {"unknown", 1234, "1.23k"},
      {"Idle", 999.6, "1000 "},
      {"Idle", 999, "999"},
      {"Idle", 1000, "1.00 k"},
      {"Idle", 1234, "1.23 k"},
      {"Idle", 1e27, "1.00 ee"},
      {"Idle", 1e171, "1e171"},
      {"Idle", 12000, "12.0 k"},
      {"Idle", 1.5e15, "1.50 aa"},
      {"Idle", 2e93, "2.00 AA"},
      {"Idle", 1.5e171, "1.5e171"},
      {"Idle", -5000, "-5,000"},
      {"Multiplier", 0.25, "0.3 "},
      {"Multiplier", 0.004, "0 "},
      {"Multiplier", 1.5, "1.5 "},
      {"Multiplier", 2, "2 "},
      {"Multiplier", 3, "3 "},
      {"Multiplier", 12.34, "12.3 "},
      {"Multiplier", 150, "150 "},
      {"Multiplier", 1e27, "1e27"},
      {"Multiplier", 2500, "2.5 k"},
  };
  for (const auto& [name, number, text] : cases)
    EXPECT_EQ(FormatHelper::FormatNumber(number, name), text) << name;
  EXPECT_EQ(ScientificNumberFormatter().FormatNumber(-0.0015), "-1.5e-3");
}

TEST_F(FormattersTest, Durations) {
  // -75 splits into -1 minute and -15 seconds, and as the minutes are not above zero just -15s is
  // left. 2^32 + 5 is cut to 32 bits and gives 5s. Ad keeps 30 hours as hours, but 100 hours
  // become 4 * 24 + 4, so 4d 4h.
  const std::tuple<const char*, int64_t, const char*> cases[] = {
      {"default", 59, "59s"},      {"default", 60, "1m 0s"},    {"Idle", 3661, "1h 1m"},
      {"default", 61, "1m 1s"},    {"default", 3600, "1h 0m"},  {"default", 86400, "1d 0h"},
      {"default", 90061, "1d 1h"}, {"default", -75, "-15s"},    {"default", (1LL << 32) + 5, "5s"},
      {"Ad", 30 * 3600, "30h 0m"}, {"Ad", 100 * 3600, "4d 4h"},
  };
  for (const auto& [name, seconds, text] : cases) EXPECT_EQ(FormatHelper::FormatTimer(seconds, name), text);
  // Seconds given as a double are clamped instead of cut to 32 bits: the fraction is dropped, NaN
  // counts as zero and -1e12 ends at INT_MIN.
  EXPECT_EQ(FormatHelper::FormatTimer(61.9, "default"), "1m 1s");
  EXPECT_EQ(FormatHelper::FormatTimer(std::nan(""), "default"), "0s");
  EXPECT_EQ(FormatHelper::FormatTimer(-1e12, "default"), FormatHelper::FormatTimer(INT_MIN, "default"));
}

TEST_F(FormattersTest, Costs) {
  // A null cost reads the key free in the Zund format and Cost_free in the default one; the two
  // words differ so that a mix-up would show.
  Localization::LoadCSV(
      "Key,English\nfree,Gratis\nCost_free,Free\ncurrency_soft_cost,Scrolls\nresource_points_cost,"
      "Sunmarks\n");
  const auto soft = std::make_shared<CurrencyCost>("soft", 1500);
  const auto points = FromJson<std::shared_ptr<ResourceCost>>(R"({"ResourceKey": "points", "Amount": 2e6})");
  const auto money = std::make_shared<RealMoneyCost>();
  // The value is in cents, so 499 gives $4.99, while 500 below loses its empty cents.
  money->RealMoneyValue = 499;

  EXPECT_EQ(FormatHelper::FormatCost(nullptr, "Zund"), "Gratis");
  EXPECT_EQ(FormatHelper::FormatCost(nullptr, "default"), "Free");
  EXPECT_EQ(FormatHelper::FormatCost(soft), R"(<sprite name="soft">1.5k)");
  EXPECT_EQ(FormatHelper::FormatCost(points, "Zund"), R"(<sprite name="icons_points"> 2M)");
  EXPECT_EQ(FormatHelper::FormatCost(money, "Zund"), "$4.99");
  money->RealMoneyValue = 500;
  EXPECT_EQ(FormatHelper::FormatCost(money, "Zund"), "$5");
  CompositeCost all({soft, money, points});
  // The real-money part adds no line to either text, so the amounts and the names still match line
  // by line.
  EXPECT_EQ(Localization::GetLocalizedCostAmount(all), "-1.5k\n-2M");
  EXPECT_EQ(Localization::GetLocalizeCostType(all), "Scrolls\nSunmarks");
}

}  // namespace
}  // namespace Zund
