/*
 * Checks how CsvReader cuts bytes into rows and fields: quotes, line endings, the byte order mark,
 * line numbers, the length limit and quotes left open. The reader is fed pieces and calls back
 * with the rows it completes; Finish hands over what the end of the input settles. Read copies
 * those rows into ReadRow values, which the tables compare with the expected rows at several piece
 * sizes. ReadAll writes them as text with raw bytes and flags, so that generated inputs can be
 * compared whole against cut up.
 */
#include "console/csv_reader.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

struct ReadRow {
  std::size_t line;
  std::vector<std::string> fields;
  bool crlf;
  bool too_long;
  bool unclosed = false;
  friend bool operator==(const ReadRow& a, const ReadRow& b) {
    return a.line == b.line && a.fields == b.fields && a.crlf == b.crlf &&
           a.too_long == b.too_long && a.unclosed == b.unclosed;
  }
};

// GoogleTest prints rows with this when a comparison fails. The brackets make empty fields and
// leading spaces visible: an empty line prints one [], a row that is too long none.
std::ostream& operator<<(std::ostream& os, const ReadRow& row) {
  os << "line " << row.line << (row.crlf ? " CRLF" : "") << (row.too_long ? " too long" : "")
     << (row.unclosed ? " unclosed" : "");
  for (const std::string& field : row.fields) os << " [" << field << "]";
  return os;
}

// Fed in pieces of the given size: a row read whole or byte by byte is
// the same row.
std::vector<ReadRow> Read(std::string_view input, std::size_t piece, std::size_t limit = 64) {
  console::CsvReader reader(limit);
  std::vector<ReadRow> rows;
  const auto take = [&](const console::CsvRow& row) {
    rows.push_back({row.line,
                    {row.fields.begin(), row.fields.end()},
                    row.crlf,
                    row.too_long,
                    row.unclosed_quote});
    // Plain promises that nothing had to be unquoted: the fields joined with semicolons give the
    // raw text back. The field "7",5 reads as 7,5, so a row holding it must not be called plain.
    if (row.plain) {
      std::string joined;
      for (std::size_t i = 0; i < row.fields.size(); ++i) {
        joined += (i > 0 ? ";" : "") + std::string(row.fields[i]);
      }
      EXPECT_EQ(row.raw, joined) << "a plain row's raw text is its fields";
    }
  };
  for (std::size_t at = 0; at < input.size(); at += piece)
    reader.Feed(input.substr(at, piece), take);
  // A last row without a line break, such as c;d, comes out here, as does one whose quote is still
  // open at the end.
  reader.Finish(take);
  return rows;
}

struct ReaderCase {
  const char* name;
  std::string input;
  std::vector<ReadRow> rows;
};

class CsvReaderTest : public testing::TestWithParam<ReaderCase> {};

// A size of 1 cuts at each possible place: between CR and LF, between doubled quotes, inside a
// byte order mark. The sizes 2, 3 and 7 move the cuts, and 4096 takes these inputs whole.
TEST_P(CsvReaderTest, ReadsTheSameRowsInPiecesOfAnySize) {
  for (std::size_t piece :
       {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{7}, std::size_t{4096}}) {
    EXPECT_EQ(Read(GetParam().input, piece), GetParam().rows) << "in pieces of " << piece;
  }
}

// The limit is 64 bytes without the line break: 31 + 1 + 32 bytes pass as the longest row, while
// 65 semicolons are too long and come out with no fields. An empty line is a row with one empty
// field. A quote opens a quoted field only at the field's start; in 53.0  (2", DN 50) it is text.
// A CR belongs to the line ending only right before an LF.
INSTANTIATE_TEST_SUITE_P(
    Rows, CsvReaderTest,
    testing::Values(
        ReaderCase{"lf",
                   "10;100;53;7\n5;50;53;7\n",
                   {{1, {"10", "100", "53", "7"}, false, false},
                    {2, {"5", "50", "53", "7"}, false, false}}},
        ReaderCase{"crlf_and_no_last_break",
                   "a;b\r\nc;d",
                   {{1, {"a", "b"}, true, false}, {2, {"c", "d"}, false, false}}},
        ReaderCase{
            "empty_lines",
            "\n\r\n;;;\n",
            {{1, {""}, false, false}, {2, {""}, true, false}, {3, {"", "", "", ""}, false, false}}},
        ReaderCase{"quoted_item",
                   "10;100;\"53.0  (2\"\", DN 50)\"; 7\n",
                   {{1, {"10", "100", "53.0  (2\", DN 50)", " 7"}, false, false}}},
        ReaderCase{"quoted_semicolon_and_line_break",
                   "\"a;b\";\"c\r\nd\"\nx\n",
                   {{1, {"a;b", "c\r\nd"}, false, false}, {3, {"x"}, false, false}}},
        ReaderCase{
            "text_after_the_closing_quote", "\"7\",5;x\n", {{1, {"7,5", "x"}, false, false}}},
        ReaderCase{"quote_inside_a_plain_field",
                   "53.0  (2\", DN 50);7\n",
                   {{1, {"53.0  (2\", DN 50)", "7"}, false, false}}},
        ReaderCase{"lone_cr_is_text", "a\rb;c\r\n", {{1, {"a\rb", "c"}, true, false}}},
        ReaderCase{"cr_at_the_end", "a\r", {{1, {"a\r"}, false, false}}},
        ReaderCase{"byte_order_mark",
                   "\xEF\xBB\xBF"
                   "debi;x\n",
                   {{1, {"debi", "x"}, false, false}}},
        ReaderCase{"start_of_a_mark_is_text", "\xEF\xBBx\n", {{1, {"\xEF\xBBx"}, false, false}}},
        ReaderCase{"only_part_of_a_mark", "\xEF", {{1, {"\xEF"}, false, false}}},
        ReaderCase{"unterminated_quote", "\"a;b\n", {{1, {"a;b"}, false, false, true}}},
        ReaderCase{"nothing", "", {}},
        // 64 bytes with semicolons at most; the next row is read again.
        ReaderCase{"too_long_row",
                   std::string(70, 'x') + "\n" + std::string(65, ';') + "\nok\n",
                   {{1, {}, false, true}, {2, {}, false, true}, {3, {"ok"}, false, false}}},
        ReaderCase{"longest_row",
                   std::string(31, 'x') + ";" + std::string(32, 'y') + "\n",
                   {{1, {std::string(31, 'x'), std::string(32, 'y')}, false, false}}}),
    [](const testing::TestParamInfo<ReaderCase>& info) { return std::string(info.param.name); });

// Rows numbered from line `from` on, each "N;x".
std::vector<ReadRow> NumberedRows(std::size_t from, std::size_t count) {
  // Matches NumberedLines with the same arguments. The first field repeats the line number, so a
  // row lost, read twice or misnumbered shows in the comparison.
  std::vector<ReadRow> rows;
  for (std::size_t line = from; line < from + count; ++line) {
    rows.push_back({line, {std::to_string(line), "x"}, false, false});
  }
  return rows;
}

// `from` must be the line where this text lands in the input. The count decides whether the lines
// after an open quote stay within the 64 bytes: NumberedLines(2, 3) is 12 bytes, while
// NumberedLines(2, 30) is 8 lines of 4 bytes and 22 of 5, 142 in all, so the limit is passed
// before the input ends.
std::string NumberedLines(std::size_t from, std::size_t count) {
  std::string lines;
  for (std::size_t line = from; line < from + count; ++line) lines += std::to_string(line) + ";x\n";
  return lines;
}

// Takes the first list by value and returns it extended, so that calls can be nested to chain
// several parts.
std::vector<ReadRow> Then(std::vector<ReadRow> rows, const std::vector<ReadRow>& more) {
  rows.insert(rows.end(), more.begin(), more.end());
  return rows;
}

// A quote left open fails its own row, with the fields of its first line,
// and the lines after that one are read again as rows (limit: 64 bytes).
INSTANTIATE_TEST_SUITE_P(
    UnclosedQuotes, CsvReaderTest,
    testing::Values(
        ReaderCase{"at_the_end_without_a_line_break",
                   "1;x\n10;\"53",
                   {{1, {"1", "x"}, false, false}, {2, {"10", "53"}, false, false, true}}},
        ReaderCase{"rows_after_it_to_the_end", "10;100;\"53;7\n" + NumberedLines(2, 3),
                   Then({{1, {"10", "100", "53;7"}, false, false, true}}, NumberedRows(2, 3))},
        ReaderCase{"rows_after_it_past_the_limit", "10;\"53\n" + NumberedLines(2, 30),
                   Then({{1, {"10", "53"}, false, false, true}}, NumberedRows(2, 30))},
        ReaderCase{"crlf_first_line",
                   "1;\"a\r\nb;c\r\n",
                   {{1, {"1", "a"}, true, false, true}, {2, {"b", "c"}, true, false}}},
        // Read as one row the quote after x closes the first, and one
        // opens at b; read again from line 2 that one is left open.
        ReaderCase{"another_among_the_lines_read_again",
                   "\"a\n2;x\";\"b\n3;x\n4;x",
                   {{1, {"a"}, false, false, true},
                    {2, {"2", "x\"", "b"}, false, false, true},
                    {3, {"3", "x"}, false, false},
                    {4, {"4", "x"}, false, false}}},
        ReaderCase{
            "another_among_the_lines_read_again_past_the_limit",
            "\"a\n2;x\";\"b\n" + NumberedLines(3, 30),
            Then({{1, {"a"}, false, false, true}, {2, {"2", "x\"", "b"}, false, false, true}},
                 NumberedRows(3, 30))},
        ReaderCase{"another_after_the_limit_of_the_first",
                   "1;\"a\n" + NumberedLines(2, 30) + "32;\"b\n" + NumberedLines(33, 20),
                   Then(Then(Then({{1, {"1", "a"}, false, false, true}}, NumberedRows(2, 30)),
                             {{32, {"32", "b"}, false, false, true}}),
                        NumberedRows(33, 20))},
        ReaderCase{"closed_quoted_lines_are_one_row",
                   "\"a\nb\nc\";d\n5;x\n",
                   {{1, {"a\nb\nc", "d"}, false, false}, {4, {"5", "x"}, false, false}}},
        ReaderCase{
            "quoted_lines_over_the_limit_then_closed",
            "\"a\n" + std::string(70, 'b') + "\";c\n" + NumberedLines(3, 2),
            Then({{1, {"a"}, false, false, true}, {2, {}, false, true}}, NumberedRows(3, 2))},
        ReaderCase{"over_the_limit_before_its_line_break",
                   "\"" + std::string(70, 'x') + "\n" + NumberedLines(2, 2),
                   Then({{1, {}, false, true, true}}, NumberedRows(2, 2))},
        ReaderCase{"over_the_limit_then_held_past_the_limit",
                   "\"" + std::string(70, 'x') + "\n" + NumberedLines(2, 30),
                   Then({{1, {}, false, true, true}}, NumberedRows(2, 30))},
        ReaderCase{"over_the_limit_then_its_quoted_lines_close",
                   "\"" + std::string(70, 'x') + "\nb\";c\n" + NumberedLines(3, 2),
                   Then({{1, {}, false, true}}, NumberedRows(3, 2))},
        ReaderCase{"closed_after_its_lines_then_too_long",
                   "\"a\nb\"" + std::string(70, 'y') + "\n" + NumberedLines(3, 2),
                   Then({{1, {}, false, true}}, NumberedRows(3, 2))},
        ReaderCase{"open_again_after_too_long",
                   "\"a\nb\"" + std::string(70, 'y') + ";\"c\n" + NumberedLines(3, 2),
                   Then({{1, {}, false, true, true}}, NumberedRows(3, 2))}),
    [](const testing::TestParamInfo<ReaderCase>& info) { return std::string(info.param.name); });

// Every row as text, its raw text and whether it is plain included: rows
// that lie whole in the bytes fed are read in place, the others in pieces.
std::string ReadAll(std::string_view input, std::size_t piece) {
  console::CsvReader reader(64);
  std::string rows;
  std::size_t last_line = 0;
  const auto take = [&](const console::CsvRow& row) {
    // Guards the rereading after an open quote: a line must not come out twice, nor a later line
    // before an earlier one.
    EXPECT_GT(row.line, last_line) << "each row on a line after the last one's";
    last_line = row.line;
    rows += std::to_string(row.line) + (row.crlf ? " crlf" : "") + (row.ended ? " ended" : "") +
            (row.too_long ? " too long" : "") + (row.unclosed_quote ? " unclosed" : "") +
            (row.plain ? " plain" : "") + " [" + std::string(row.raw) + "]";
    for (std::string_view field : row.fields) rows += " <" + std::string(field) + ">";
    rows += '\n';
  };
  for (std::size_t at = 0; at < input.size(); at += piece) {
    reader.Feed(input.substr(at, piece), take);
  }
  reader.Finish(take);
  return rows;
}

// No expected rows are given: the whole input and its pieces only have to agree. What the right
// rows are is held by the tables above, so a new rule needs a case there as well.
TEST(CsvReader, GeneratedRowsReadTheSameWholeAndInPieces) {
  // Chosen to meet badly: a lone quote opens a field that takes in what follows, and a mark's
  // bytes can land at the very start or in the middle.
  const std::vector<std::string> fields = {"10",
                                           " 7",
                                           "",
                                           "\"53.0  (2\"\", DN 50)\"",
                                           "\"a;b\"",
                                           "\"c\r\nd\"",
                                           "\"x\ny\"",
                                           "\"7\",5",
                                           "a\"b",
                                           "\r",
                                           "x\ry",
                                           "\"",
                                           "\"\"",
                                           std::string(30, 'x'),
                                           "\xEF\xBB\xBF"};
  // A lone CR and an empty ending do not end the row, so the next row's first field joins its last
  // one. The field \r before the ending \n makes a CRLF.
  const std::vector<std::string> endings = {"\n", "\r\n", "\r", ""};
  // The fixed seed, with the engine's numbers taken by % and not through a distribution, gives the
  // same inputs on each run and with each standard library.
  std::mt19937 random(23);
  for (int round = 0; round < 200; ++round) {
    std::string input;
    for (int row = 0; row < 12; ++row) {
      for (std::size_t i = random() % 6; i > 0; --i) {
        input += fields[random() % fields.size()];
        if (i > 1) input += ';';
      }
      input += endings[random() % endings.size()];
    }
    const std::string whole = ReadAll(input, input.size() + 1);
    for (std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{13}}) {
      EXPECT_EQ(ReadAll(input, piece), whole) << "in pieces of " << piece << " from\n" << input;
    }
  }
}

}  // namespace
