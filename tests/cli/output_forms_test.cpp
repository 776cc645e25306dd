// Every command that prints data, in each of its forms, against one fixed database: the header
// row, ISO dates, prices that read back to the stored values, whole volumes, the market index
// named index, and JSON that Python's json module loads with the documented field types.
#include <gtest/gtest.h>

#include <cstdio>

#include "cli_fixture.h"
#include "db/real6.h"
#include "support/file_bytes.h"

namespace vantrel::test {
namespace {

PriceRecord record(int d, double high, double low, double close, std::int32_t volume) {
    PriceRecord r = DataFolder::price(TwoDigits(static_cast<unsigned>(d)) + "-06-1993",
                                      MakeDateSerial(1993, 6, d), close);
    r.High = roundToReal6(high);
    r.Low = roundToReal6(low);
    r.Close = roundToReal6(close);
    r.Volume = volume;
    return r;
}

// The field names and Python types of each object of a JSON text, one object a line; the
// text must load as JSON.
std::string jsonShapes(const std::string& json) {
    TempDir scratch;
    const std::string file = scratch.write("out.json", json);
    const std::string script =
        "import json,sys\n"
        "d=json.load(open(sys.argv[1]))\n"
        "for r in (d if isinstance(d,list) else [d]):\n"
        "    print(','.join(k+':'+type(v).__name__ for k,v in r.items()))\n";
    const std::string scriptFile = scratch.write("shapes.py", script);
    FILE* pipe = popen(("python3 '" + scriptFile + "' '" + file + "' 2>&1").c_str(), "r");
    std::string out;
    char buffer[512];
    while (pipe && fgets(buffer, sizeof buffer, pipe)) out += buffer;
    if (pipe) pclose(pipe);
    return out;
}

class OutputForms : public CliDatabase {
  protected:
    OutputForms() {
        writeIndex({StockEntry::padded("FTSE 100", "######"),
                    StockEntry::padded("Big Hill Mining Co.", "BHM"),
                    StockEntry::padded("Flounder Soci\x82t\x82", "FCO")});
        writePrices("######", {record(1, 0, 0, 3100.5, 0), record(2, 0, 0, 3120, 0)});
        writePrices("BHM", {record(1, 21.5, 19.875, 20.125, 1500),
                            record(2, 22, 20.5, 21.005, 2147483647)});
        writeTickerDateLayout();
        quotes = dir.write("q.csv",
                           "Ticker,Date,High,Low,Close,Volume\n"
                           "BHM,1993-06-07,23,22,22.5,1000\n"
                           "BHM,1993-06-01,1,1,1,1\n"
                           "XYZ,1993-06-07,5,4,4.5,10\n");
    }
    std::string quotes;
};

struct Form {
    std::string name;
    std::vector<std::string> arguments;
    std::string csv;
    std::string json;
    std::string shapes;  // of the JSON objects
};

TEST_F(OutputForms, EachCommandInEachForm) {
    const Form forms[] = {
        {"stocks",
         {"stocks"},
         "ticker,name,prices,first,last\n"
         "BHM,Big Hill Mining Co.,2,1993-06-01,1993-06-02\n"
         "FCO,Flounder Soci\u00e9t\u00e9,0,,\n",
         "[\n"
         "{\"ticker\":\"BHM\",\"name\":\"Big Hill Mining Co.\",\"prices\":2,"
         "\"first\":\"1993-06-01\",\"last\":\"1993-06-02\"},\n"
         "{\"ticker\":\"FCO\",\"name\":\"Flounder Soci\u00e9t\u00e9\",\"prices\":0,"
         "\"first\":null,\"last\":null}\n"
         "]\n",
         "ticker:str,name:str,prices:int,first:str,last:str\n"
         "ticker:str,name:str,prices:int,first:NoneType,last:NoneType\n"},
        {"history",
         {"history", "BHM"},
         "date,high,low,close,volume\n"
         "1993-06-01,21.5,19.875,20.125,1500\n"
         "1993-06-02,22,20.5,21.005,2147483647\n",
         "[\n"
         "{\"date\":\"1993-06-01\",\"high\":21.5,\"low\":19.875,\"close\":20.125,"
         "\"volume\":1500},\n"
         "{\"date\":\"1993-06-02\",\"high\":22,\"low\":20.5,\"close\":21.005,"
         "\"volume\":2147483647}\n"
         "]\n",
         "date:str,high:float,low:float,close:float,volume:int\n"
         "date:str,high:int,low:float,close:float,volume:int\n"},
        {"history of the market index",
         {"history", "index", "--to", "1993-06-01"},
         "date,value\n1993-06-01,3100.5\n",
         "[\n{\"date\":\"1993-06-01\",\"value\":3100.5}\n]\n",
         "date:str,value:float\n"},
        {"advice",
         {"advice"},
         "ticker,name,advice\n"
         "BHM,Big Hill Mining Co.,HOLD\n"
         "FCO,Flounder Soci\u00e9t\u00e9,HOLD\n",
         "[\n"
         "{\"ticker\":\"BHM\",\"name\":\"Big Hill Mining Co.\",\"advice\":\"HOLD\"},\n"
         "{\"ticker\":\"FCO\",\"name\":\"Flounder Soci\u00e9t\u00e9\",\"advice\":\"HOLD\"}\n"
         "]\n",
         "ticker:str,name:str,advice:str\nticker:str,name:str,advice:str\n"},
        {"import summary",
         {"import", "layout", "--dry-run", "q.csv"},
         "file,dry_run,added,skipped,no_ticker,bad_date,bad_number,already_on_file,"
         "unsafe_ticker,ticker_too_long,stock_not_on_file,line_too_long,not_in_list\n"
         "q.csv,true,2,2,0,1,0,1,0,0,0,0,XYZ\n",
         "[\n"
         "{\"file\":\"q.csv\",\"dry_run\":true,\"added\":2,\"skipped\":2,\"no_ticker\":0,"
         "\"bad_date\":1,\"bad_number\":0,\"already_on_file\":1,\"unsafe_ticker\":0,"
         "\"ticker_too_long\":0,\"stock_not_on_file\":0,\"line_too_long\":0,"
         "\"not_in_list\":[\"XYZ\"]}\n"
         "]\n",
         "file:str,dry_run:bool,added:int,skipped:int,no_ticker:int,bad_date:int,bad_number:int,"
         "already_on_file:int,unsafe_ticker:int,ticker_too_long:int,stock_not_on_file:int,"
         "line_too_long:int,not_in_list:list\n"},
    };
    for (const Form& f : forms) {
        SCOPED_TRACE(f.name);
        std::string tsv = f.csv;  // no field of the fixture holds a comma
        for (char& c : tsv) {
            if (c == ',') c = '\t';
        }
        const std::pair<const char*, std::string> expected[] = {
            {"csv", f.csv}, {"tsv", tsv}, {"json", f.json}};
        for (const auto& [form, text] : expected) {
            std::vector<std::string> arguments = f.arguments;
            arguments.push_back("--format=" + std::string(form));
            const CliRun r = run(arguments);
            EXPECT_EQ(r.exitCode, 0) << form << ": " << r.err;
            EXPECT_EQ(r.err, "") << form;
            EXPECT_EQ(r.out, text) << form;
        }
        EXPECT_EQ(jsonShapes(f.json), f.shapes);
        // Every field is named where vantrel(1) lists the fields of each command.
        const std::string manual =
            readFileBytes(std::string(VANTREL_SOURCE_DIR) + "/man/vantrel.1");
        const std::size_t from = manual.find(".SH \"OUTPUT FORMATS\"");
        const std::string section = manual.substr(from, manual.find(".SH DATES") - from);
        for (std::size_t at = 0; at < f.shapes.size();) {
            const std::size_t colon = f.shapes.find(':', at);
            const std::string name = f.shapes.substr(at, colon - at);
            EXPECT_NE(section.find(" " + name), std::string::npos) << name;
            at = f.shapes.find_first_of(",\n", colon);
            at = at == std::string::npos ? f.shapes.size() : at + 1;
        }
    }
}

TEST_F(OutputForms, AFormThatIsNoneOfTheFourIsAUsageError) {
    for (const auto& arguments : {std::vector<std::string>{"stocks", "--format", "xml"},
                                  std::vector<std::string>{"advice", "--format", "json", "--csv"},
                                  std::vector<std::string>{"history", "BHM", "--format"}}) {
        const CliRun r = run(arguments);
        EXPECT_EQ(r.exitCode, 2) << arguments[1];
        EXPECT_EQ(r.out, "");
    }
}

}  // namespace
}  // namespace vantrel::test
