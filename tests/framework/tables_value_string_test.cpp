/*
 * Exercises the value and string tables on CSV text given inline, from a file and through the text
 * loader. Both parse rows under a header and stop at the first bad row, keeping what came before,
 * but they treat a repeated key differently: the value table keeps the first value, the string
 * table the last. A missing value gives the caller's default, a missing text its own key. The
 * cases use local tables, and static state is reset after each test.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "framework/core/static_state.h"
#include "framework/tables/string_table.h"
#include "framework/tables/text_resource.h"
#include "framework/tables/value_table.h"
#include "platform/core/engine_log.h"
#include "support/temp_dir.h"

namespace {

class Tables : public ::testing::Test {
 protected:
  void SetUp() override { engine_log::SetEcho(false); }
  void TearDown() override {
    engine_log::SetEcho(true);
    // LoadsFromFilesAndResources installs a process-wide loader and itself expects none at its
    // start, so static state must not pass from one test to the next.
    static_state::ResetAll();
  }
};

TEST_F(Tables, ValueTableReadsEachType) {
  CValueTable t;
  // ValueType picks the map a row goes to: 0 bool, 1 int, 2 float, 3 string. Fields are cleaned
  // first, so 0010 reads as 10 and 3.50 as 3.5.
  ASSERT_TRUE(
      t.LoadValues("ID,Value,ValueType\n"
                   "On,TRUE,0\n"
                   "Off,false,0\n"
                   "Count,0010,1\n"
                   "Speed,3.50,2\n"
                   "Name,\"Quen, lode\",3\n"
                   "Later,whatever,7\n"));
  EXPECT_TRUE(t.GetBool("On", false));
  EXPECT_FALSE(t.GetBool("Off", true));
  EXPECT_EQ(t.GetInt("Count", 0), 10);
  EXPECT_FLOAT_EQ(t.GetFloat("Speed", 0), 3.5f);
  EXPECT_EQ(t.GetString("Name", ""), "Quen, lode");
  EXPECT_EQ(t.GetString("Later", "none"), "none");  // unknown type: skipped
  EXPECT_EQ(t.GetInt("Missing", -1), -1);
  EXPECT_EQ(t.GetInt("On", 5), 5);  // each type has its own map
}

TEST_F(Tables, ValueTableKeepsTheFirstValueOfAKey) {
  CValueTable t;
  ASSERT_TRUE(t.LoadValues("ID,Value,ValueType\nA,1,1\nA,2,1\n"));
  EXPECT_EQ(t.GetInt("A", 0), 1);
  t.AddInt("A", 3);
  EXPECT_EQ(t.GetInt("A", 0), 1);
  // AddInt leaves a present key alone, so changing a value means removing it first.
  t.RemoveInt("A");
  t.AddInt("A", 3);
  EXPECT_EQ(t.GetInt("A", 0), 3);
  t.Reset();
  EXPECT_TRUE(t.IntList().empty());
}

TEST_F(Tables, ValueTableStopsAtABadRowAndKeepsTheRowsBefore) {
  struct Case {
    const char* badRow;
    const char* why;
  };
  const Case cases[] = {
      {"B,2\n", "columns"},            // no ValueType
      {"B,2,int\n", "value type"},     // type is not a number
      {"B,two,1\n", "integer"},        // value does not read as its type
      {"B,yes,0\n", "True or False"},  //
      {"B,fast,2\n", "number"},
  };
  for (const auto& c : cases) {
    CValueTable t;
    std::string error;
    // The bad row sits between two good ones: A must survive, and C must not be reached, which the
    // default 0 shows below.
    std::string csv = std::string("ID,Value,ValueType\nA,1,1\n") + c.badRow + "C,3,1\n";
    EXPECT_FALSE(t.LoadValues(csv, &error)) << c.badRow;
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
    EXPECT_EQ(t.GetInt("A", 0), 1);
    EXPECT_EQ(t.GetInt("C", 0), 0);
  }
}

TEST_F(Tables, StringTableShowsTheKeyForAMissingText) {
  CStringTable t;
  EXPECT_EQ(t.GetString("BTN_OK"), "BTN_OK");
  t.AddString("BTN_OK", "OK");
  EXPECT_EQ(t.GetString("BTN_OK"), "OK");
  t.RemoveString("BTN_OK");
  EXPECT_EQ(t.GetString("BTN_OK"), "BTN_OK");
}

TEST_F(Tables, StringTableLoadsOverlayTheEarlierOnes) {
  CStringTable t;
  ASSERT_TRUE(t.LoadStrings("ID,String,Replace\nA,first,0\nA,second,0\nB,common only,0\n"));
  EXPECT_EQ(t.GetString("A"), "second");  // the last text of a key wins
  // A second load does not clear the table: B stays, and A is replaced. A text is overwritten with
  // mark 0 ("second") as well as with mark 1 ("language").
  ASSERT_TRUE(t.LoadStrings("ID,String,Replace\nA,language,1\nC,new,0\n"));
  EXPECT_EQ(t.GetString("A"), "language");
  EXPECT_EQ(t.GetString("B"), "common only");
  EXPECT_EQ(t.GetString("C"), "new");
}

TEST_F(Tables, StringTableKeepsQuotedCommasAndLineBreaks) {
  CStringTable t;
  ASSERT_TRUE(t.LoadStrings("ID,String,Replace\nA,\"One, two\",0\nB,Up\\nDown,0\n"));
  EXPECT_EQ(t.GetString("A"), "One, two");
  EXPECT_EQ(t.GetString("B"), "Up\nDown");
}

TEST_F(Tables, StringTableStopsAtABadRow) {
  CStringTable t;
  std::string error;
  // An unquoted comma moves the text's second half into "Replace", which is then no number.
  EXPECT_FALSE(t.LoadStrings("ID,String,Replace\nA,ok,0\nB,one, two,0\nC,later,0\n", &error));
  // Row B splits into B, one, two and 0; Replace takes "two", the extra 0 has no column, and
  // reading stops before C.
  EXPECT_NE(error.find("replace mark"), std::string::npos);
  EXPECT_EQ(t.GetString("A"), "ok");
  EXPECT_EQ(t.GetString("C"), "C");
  EXPECT_FALSE(t.LoadStrings("ID,String,Replace\nD,no mark\n", &error));
  EXPECT_NE(error.find("columns"), std::string::npos);
}

TEST_F(Tables, HeaderOnlyLoadsNothing) {
  CStringTable s;
  EXPECT_TRUE(s.LoadStrings("ID,String,Replace\r\n"));
  EXPECT_TRUE(s.StringList().empty());
  CValueTable v;
  EXPECT_TRUE(v.LoadValues("ID,Value,ValueType"));
  EXPECT_TRUE(v.StringList().empty());
}

TEST_F(Tables, LoadsFromFilesAndResources) {
  TempDir dir;
  std::filesystem::create_directories(dir.path() / "Tables");
  {
    // The inner block closes the stream, so the whole file is written before the table reads it.
    std::ofstream out(dir.file("Tables/Strings.csv"), std::ios::binary);
    out << "\xEF\xBB\xBF"
        << "ID,String,Replace\r\nA,from file,0\r\n";  // a byte-order mark is not part of "ID"
  }
  CStringTable t;
  ASSERT_TRUE(t.LoadStringsFromFile(dir.file("Tables/Strings.csv")));
  EXPECT_EQ(t.GetString("A"), "from file");
  EXPECT_FALSE(t.LoadStringsFromFile(dir.file("Tables/None.csv")));

  EXPECT_FALSE(t.LoadStringsFromRes("Tables/Strings"));  // no loader installed: nothing exists
  text_resource::SetLoader(text_resource::MakeFolderLoader({dir.path().string()}));
  // Without the reset, the A read from the file earlier would satisfy the check below.
  t.Reset();
  ASSERT_TRUE(t.LoadStringsFromRes("Tables/Strings"));
  EXPECT_EQ(t.GetString("A"), "from file");
  std::string error;
  EXPECT_FALSE(t.LoadStringsFromRes("Tables/None", &error));
  EXPECT_NE(error.find("not found"), std::string::npos);
}

}  // namespace
