// How LOAD reads the files data tools write: against a small reader of its
// own written here line by line (the program reads a stream and never looks
// at whole lines), over a table of cases and over random files made of the
// pieces such files hold; and over files the tools themselves write.
#include "records/file_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "records/text.h"
#include "support/temp_dir.h"

namespace sagix {
namespace {

using record = std::array<float, 4>;

// What either reader makes of a text, in a form that can be compared whole. The floats compare by
// value, so -0 equals 0 and a NaN would equal nothing.
struct reading {
    std::vector<record> records;
    long stop_line = 0;  // 0: read to the end
    bool operator==(const reading&) const = default;
};

// Lets a failed comparison print the records and the stop line instead of raw bytes.
std::ostream& operator<<(std::ostream& o, const reading& r) {
    for (const record& k : r.records)
        o << "(" << k[0] << " " << k[1] << " " << k[2] << " " << k[3] << ")";
    return o << " stop " << r.stop_line;
}

// ---- the reference: whole lines, split into words or fields ----

bool blank(char c) {
    // '\n' is absent because the lines are already split there; '\r' is included so that CRLF line
    // ends trim away.
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string trimmed(const std::string& s) {
    std::size_t a = 0, b = s.size();
    while (a < b && blank(s[a])) ++a;
    while (b > a && blank(s[b - 1])) --b;
    return s.substr(a, b - a);
}

// A word that strtof takes whole.
bool number(const std::string& word, float& out) {
    // Without this an empty field would pass as 0: strtof converts nothing and leaves end on the
    // terminator. "1,2,,4" has to stop at its third field.
    if (word.empty()) return false;
    char* end = nullptr;
    const float value = std::strtof(word.c_str(), &end);
    // Part of a word is not enough: "5,6,7,8" converts up to the first comma and is refused. out
    // is left untouched then, so the value in the record stays 0.
    if (*end != '\0') return false;
    out = value;
    return true;
}

std::vector<std::string> split(const std::string& s, char by) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(s);
    while (std::getline(in, part, by)) parts.push_back(part);
    // getline gives no part after a final separator, so "1,2," would yield two fields; this adds
    // the empty third. A text ending in a newline gets one extra empty line the same way, which is
    // skipped as blank.
    if (!s.empty() && s.back() == by) parts.push_back("");
    return parts;
}

reading reference(std::string text) {
    // Left in place, the mark would stick to the first word and turn a number into text.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    std::vector<std::string> lines = split(text, '\n');
    // Only a '#' that is the first character after blanks makes a comment; further along a line it
    // is ordinary text.
    const auto comment = [](const std::string& l) { return trimmed(l).rfind('#', 0) == 0; };
    bool csv = false;
    for (const std::string& l : lines) {
        if (trimmed(l).empty() || comment(l)) continue;
        // The first line with content, heading or not, settles the format for the whole file.
        // After "1 2 3 4", a later "5,6,7,8" is still read as white-space text.
        csv = l.find(',') != std::string::npos;
        break;
    }
    reading r;
    bool first = true;  // the next content line may be a heading
    record cur{};
    int got = 0;
    bool complete_here = false;  // the last record was complete and ended on this line
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const long line = static_cast<long>(k) + 1;
        const std::string& l = lines[k];
        if (comment(l)) {
            // A comment closes a short record: "1 2", then "# c", gives 1 2 0 0. In CSV got stays
            // 0, since each line is stored at once.
            if (got > 0) r.records.push_back(cur), cur = {}, got = 0;
            continue;
        }
        // Blank lines are passed over without closing a record, so its four numbers may lie on
        // both sides of one.
        if (trimmed(l).empty()) continue;
        if (csv) {
            const std::vector<std::string> fields = split(l, ',');
            record rec{};
            int taken = 0;
            bool bad = false;
            // Fields past the fourth are never looked at, so a label column cannot stop the
            // reading. Fields a short line lacks stay 0.
            for (std::size_t f = 0; f < fields.size() && f < 4; ++f) {
                if (!number(trimmed(fields[f]), rec[f])) {
                    bad = true;
                    break;
                }
                ++taken;
            }
            // A first content line whose first field is no number is a heading. The allowance is
            // used up once: a second such line stops the reading and adds no record.
            if (taken == 0 && first) {
                first = false;
                continue;
            }
            first = false;
            // Numbers before a bad field are kept: "1,2,,4" stores 1 2 0 0 and then stops at its
            // line.
            if (taken > 0) r.records.push_back(rec);
            if (bad) {
                r.stop_line = line;
                return r;
            }
            continue;
        }
        std::istringstream words(l);
        std::string w;
        bool line_first = true;
        // Cleared for each line, so text is forgiven only on the line where a record was
        // completed. "1 2 3 4 north" reads on, but "end" on the next line stops.
        complete_here = false;
        while (words >> w) {
            float value = 0;
            if (number(w, value)) {
                cur[got++] = value;
                if (got == 4)
                    r.records.push_back(cur), cur = {}, got = 0, complete_here = true;
                else
                    complete_here = false;
            } else if (line_first && first) {
                break;  // a heading
            } else if (got == 0 && complete_here) {
                // The rest of the line goes too, numbers included: "1 2 3 4 note 9 9 9 9" is one
                // record.
                break;  // text after a complete record
            } else {
                // In "1 2 3 4 5 6 end" two numbers are pending at the word, so 5 6 0 0 is stored
                // before the stop.
                if (got > 0) r.records.push_back(cur);
                r.stop_line = line;
                return r;
            }
            line_first = false;
            // Once a number has been taken, a word later on the first line can no longer make it a
            // heading.
            first = false;
        }
        // Needed after a heading, whose break skips the assignment inside the loop.
        first = false;
    }
    // A text that ends in the middle of a record keeps it, with 0 for the missing values.
    if (got > 0) r.records.push_back(cur);
    return r;
}

// ---- the program's reading ----

reading program(const std::string& text) {
    // The stream reads straight from text, which must outlive it. Mode "r" never writes, so
    // casting the const away does no harm.
    std::FILE* in = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
    // The store survives between calls, so each text is read over what the previous one left, and
    // a count or stop line not reset would show up as a mismatch.
    static record_store s;
    const read_end end = read_records(in, s);
    std::fclose(in);
    reading r;
    for (int k = 1; k <= s.n - 2; ++k) r.records.push_back({s.x[k], s.y[k], s.u[k], s.v[k]});
    r.stop_line = s.stop_line;
    // The two ways of reporting a stop have to agree: the returned value and a line other than 0.
    EXPECT_EQ(end == read_end::stopped, s.stop_line != 0) << text;
    return r;
}

TEST(FileRules, Cases) {
    const struct {
        const char* what;
        std::string text;
        reading want;
        // The reference splits words at white space only, so it cannot
        // read a number that runs straight into a comma.
        bool by_reference = true;
    } cases[] = {
        {"a comment first", "# made by hand\n1 2 3 4\n", {{{1, 2, 3, 4}}}},
        {"comments between and after records",
         "1 2 3 4\n  # two\n5 6 7 8\n#\n",
         {{{1, 2, 3, 4}, {5, 6, 7, 8}}}},
        {"a comment ends a short record", "1 2\n# c\n3 4 5 6\n", {{{1, 2, 0, 0}, {3, 4, 5, 6}}}},
        {"a byte-order mark",
         "\xEF\xBB\xBF"
         "1 2 3 4\n",
         {{{1, 2, 3, 4}}}},
        {"a mark, then a heading", "\xEF\xBB\xBFx y u v\n1 2 3 4\n", {{{1, 2, 3, 4}}}},
        {"a heading after comments", "# a\n\nx y dx dy\n1 2 3 4\n", {{{1, 2, 3, 4}}}},
        {"only the first line is a heading",
         "x y u v\n1 2 3 4\nx y u v\n5 6 7 8\n",
         {{{1, 2, 3, 4}}, 3}},
        {"a type column after each record",
         " 1 2 0.5 -0.25 i\n 3 4 1 1 i\n",
         {{{1, 2, 0.5f, -0.25f}, {3, 4, 1, 1}}}},
        {"a label after a record that spans lines",
         "1 2\n3 4 north\n5 6 7 8\n",
         {{{1, 2, 3, 4}, {5, 6, 7, 8}}}},
        {"a label then more numbers on its line",
         "1 2 3 4 note 9 9 9 9\n5 6 7 8\n",
         {{{1, 2, 3, 4}, {5, 6, 7, 8}}}},
        {"text after a short record stops",
         "1 2 3 4 5 6 end\n7 8 9 10\n",
         {{{1, 2, 3, 4}, {5, 6, 0, 0}}, 1}},
        {"text on the next line stops", "1 2 3 4\nend\n5 6 7 8\n", {{{1, 2, 3, 4}}, 2}},
        {"eight numbers on a line are two records",
         "1 2 3 4 5 6 7 8\n",
         {{{1, 2, 3, 4}, {5, 6, 7, 8}}}},
        {"a hash inside a line is text", "1 2 3 4 5 #x\n", {{{1, 2, 3, 4}, {5, 0, 0, 0}}, 1}},
        {"CSV, one record a line", "1,2,3,4\n5,6,7,8\n", {{{1, 2, 3, 4}, {5, 6, 7, 8}}}},
        {"CSV with a heading", "x,y,u,v\n1.0,2.0,0.5,-0.25\n", {{{1, 2, 0.5f, -0.25f}}}},
        {"CSV, a fifth column ignored",
         "x,y,u,v,label\n1,2,3,4,a\n5,6,7,8,b c\n",
         {{{1, 2, 3, 4}, {5, 6, 7, 8}}}},
        {"CSV, short lines are short records", "1,2\n3,4,5,6\n", {{{1, 2, 0, 0}, {3, 4, 5, 6}}}},
        {"CSV, blanks around fields and CRLF",
         " 1 , 2,3 ,4\r\n5,6,7,8\r\n",
         {{{1, 2, 3, 4}, {5, 6, 7, 8}}}},
        {"CSV, comments and blank lines",
         "# c\nx,y,u,v\n\n1,2,3,4\n# d\n5,6,7,8\n",
         {{{1, 2, 3, 4}, {5, 6, 7, 8}}}},
        {"CSV, an empty field stops", "1,2,,4\n5,6,7,8\n", {{{1, 2, 0, 0}}, 1}},
        {"CSV, two numbers in a field stop", "1,2 3,4,5\n", {{{1, 0, 0, 0}}, 1}},
        {"CSV, a comma only after the first line does not count",
         "1 2 3 4\n5,6,7,8\n",
         {{{1, 2, 3, 4}, {5, 0, 0, 0}}, 2},
         false},
    };
    for (const auto& c : cases) {
        if (c.by_reference) {
            // The reference is held to the same handwritten results as the program, so agreement
            // between the two on random files carries weight.
            EXPECT_EQ(reference(c.text), c.want) << c.what << " (the reference)";
        }
        EXPECT_EQ(program(c.text), c.want) << c.what;
    }
}

// Random files of the pieces data files hold, white-space and CSV alike.
std::string random_file(std::mt19937& rng, bool csv) {
    // Gives 0 to k - 1. The standard fixes the generator's sequence but not that of its
    // distributions, so a plain remainder makes the same files with every library.
    const auto pick = [&](int k) { return static_cast<int>(rng() % static_cast<unsigned>(k)); };
    static const char* numbers[] = {"1", "-2", "0.5", "+3", ".25", "1e3", "-7.5E-1", "42", "0"};
    static const char* words[] = {"x", "label", "n/a", "#", "#c", "dx", "type", "u_1", "A"};
    std::string text;
    if (pick(5) == 0) text += "\xEF\xBB\xBF";
    const int lines = 1 + pick(12);
    for (int l = 0; l < lines; ++l) {
        // One line in ten is a comment and one in ten is blank; the rest hold items.
        const int kind = pick(10);
        if (kind == 0) {
            text += std::string(pick(3), ' ') + "# note";
        } else if (kind == 1) {
            text += std::string(pick(2), '\t');
        } else {
            // A CSV line has a comma, so that no line of a CSV file is
            // read as white-space text.
            const int items = (csv ? 2 : 1) + pick(7);
            // One to seven items, or two to eight in CSV, fall on both sides of four, which gives
            // short records, records across lines and extra columns.
            for (int k = 0; k < items; ++k) {
                if (k > 0) text += csv ? (pick(4) == 0 ? " , " : ",") : (pick(3) == 0 ? "\t" : " ");
                // One item in eight is a word, enough for headings, labels and stops to turn up.
                // Both lists have nine entries, and pick(9) must follow if either changes.
                text += pick(8) == 0 ? words[pick(9)] : numbers[pick(9)];
            }
        }
        text += pick(6) == 0 ? "\r\n" : "\n";
    }
    return text;
}

TEST(FileRules, RandomFilesReadAsTheReferenceReadsThem) {
    // A fixed seed, so a file number in a failure names the same text on the next run.
    std::mt19937 rng(19);
    for (int k = 0; k < 4000; ++k) {
        const std::string text = random_file(rng, k % 2 == 1);
        // Ends at the first difference and prints the text, which can then become a row in the
        // table of cases.
        ASSERT_EQ(program(text), reference(text)) << "file " << k << ":\n" << text;
    }
}

// ---- files the tools write ----

class ToolFiles : public test::InTempDir {};

// The numbers each tool is given: eighths, which every tool writes exactly.
const std::vector<record> field = {
    {1, 2, 0.5f, -0.25f}, {3, 4, 1, 1}, {-1.5f, 2.25f, 0, 2}, {10.125f, -6, -0.75f, 0.375f}};

std::string field_rows(const char* between) {
    std::string rows;
    char line[128];
    for (const record& r : field) {
        // %g keeps six significant digits, enough for every value in field; the longest, 10.125,
        // needs five.
        std::snprintf(line, sizeof line, "%g%s%g%s%g%s%g\n", r[0], between, r[1], between, r[2],
                      between, r[3]);
        rows += line;
    }
    return rows;
}

bool have(const char* program) {
    // The shell's command -v exits with 0 only when it finds the name.
    return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

reading load_file(const char* name) {
    std::FILE* in = std::fopen(name, "r");
    EXPECT_NE(in, nullptr) << name;
    static record_store s;
    read_records(in, s);
    std::fclose(in);
    reading r;
    for (int k = 1; k <= s.n - 2; ++k) r.records.push_back({s.x[k], s.y[k], s.u[k], s.v[k]});
    r.stop_line = s.stop_line;
    return r;
}

TEST_F(ToolFiles, GnuplotTableOfAVectorPlot) {
    if (!have("gnuplot")) GTEST_SKIP() << "gnuplot is not installed";
    test::write_file("in.dat", field_rows(" "));
    // With "set table" gnuplot writes the plotted points as text instead of drawing them, with
    // comment lines on top and a type letter after each record.
    ASSERT_EQ(std::system("gnuplot -e 'set table \"table.dat\"; "
                          "plot \"in.dat\" using 1:2:3:4 with vectors; unset table' 2>/dev/null"),
              0);
    // stop_line is left at 0 here, so the file must also have been read to its end.
    EXPECT_EQ(load_file("table.dat"), reading{field});
}

TEST_F(ToolFiles, NumpyAndPandas) {
    const char* python = "/usr/bin/python3";
    // The probe names the same interpreter that runs the script below; another python3 on the path
    // might lack the modules.
    if (std::system("/usr/bin/python3 -c 'import numpy, pandas' 2>/dev/null") != 0)
        GTEST_SKIP() << "numpy and pandas are not installed";
    test::write_file("in.dat", field_rows(" "));
    // Each file tries one rule: savetxt puts "# " before its header, to_csv writes a bare heading,
    // utf-8-sig adds the byte-order mark, the label column is a fifth field, and comments.txt has
    // a comment before each record.
    const std::string script =
        "import numpy as np, pandas as pd\n"
        "a = np.loadtxt('in.dat')\n"
        "np.savetxt('header.txt', a, header='x y u v')\n"
        "np.savetxt('comma.csv', a, delimiter=',')\n"
        "d = pd.DataFrame(a, columns=['x', 'y', 'u', 'v'])\n"
        "d.to_csv('heading.csv', index=False)\n"
        "d.to_csv('bom.csv', index=False, encoding='utf-8-sig')\n"
        "d['label'] = ['north', 'east', 'south', 'west']\n"
        "d.to_csv('five.csv', index=False)\n"
        "with open('comments.txt', 'w') as f:\n"
        "    for k, row in enumerate(a):\n"
        "        f.write('# record %d\\n' % (k + 1))\n"
        "        np.savetxt(f, [row])\n";
    test::write_file("make.py", script);
    ASSERT_EQ(std::system((std::string(python) + " make.py").c_str()), 0);
    // The layouts differ but the numbers do not, so one expected reading serves all of them.
    for (const char* name :
         {"header.txt", "comma.csv", "heading.csv", "bom.csv", "five.csv", "comments.txt"})
        EXPECT_EQ(load_file(name), reading{field}) << name;
}

}  // namespace
}  // namespace sagix
