// The help source: the program's own source compiles, holds a topic for every help context the
// menus carry, and the compile step refuses what the help file cannot show.
#include "shell/help_source.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "shell_fixture.h"

namespace vantrel {
namespace {

std::string programHelpSource() {
    std::ifstream in(std::string(VANTREL_SOURCE_DIR) + "/help/stock_help.txt", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(HelpSource, RequiredTopicsAreTheMenusHelpContextsAndTheGeneralOne) {
    test::BuiltMenus menus;
    std::set<std::uint16_t> contexts{0};
    for (const ui::Submenu& m : menus.table.Menus) {
        contexts.insert(m.helpCtx);
        for (const ui::MenuItem& item : m.items)
            if (!item.separator()) contexts.insert(item.helpCtx);
    }
    const auto& required = RequiredHelpTopics();
    EXPECT_EQ(std::set<std::uint16_t>(required.begin(), required.end()), contexts);
}

TEST(HelpSource, ProgramsHelpCompilesWithATopicForEveryContext) {
    std::vector<ui::HelpTopic> topics;
    std::string error;
    ASSERT_TRUE(CompileHelpSource(programHelpSource(), topics, error)) << error;
    for (const ui::HelpTopic& t : topics) {
        EXPECT_FALSE(t.lines.empty()) << t.number;
        for (const std::string& line : t.lines)
            for (char c : line)
                EXPECT_TRUE(static_cast<unsigned char>(c) >= 0x20 || c == '\x03')
                    << "topic " << t.number << ": " << line;
    }
    // The system menu's title is the code page 437 character of the menu line.
    auto system = std::find_if(topics.begin(), topics.end(),
                               [](const ui::HelpTopic& t) { return t.number == 1; });
    ASSERT_NE(system, topics.end());
    EXPECT_NE(system->lines[0].find('\xF0'), std::string::npos) << system->lines[0];
}

// Every menu entry does its work now: no help topic may still say it is not available.
TEST(HelpSource, NoTopicSaysItsEntryIsNotAvailable) {
    std::vector<ui::HelpTopic> topics;
    std::string error;
    ASSERT_TRUE(CompileHelpSource(programHelpSource(), topics, error)) << error;
    for (const ui::HelpTopic& t : topics) {
        for (const std::string& line : t.lines)
            EXPECT_EQ(line.find("Not available yet"), std::string::npos)
                << "topic " << t.number << ": " << line;
    }
}

// The program's help file damaged in any one place: cut short it is refused; with any byte
// changed or bytes added it is refused or read as far as it is sound, never out of bounds.
TEST(HelpSource, DamagedProgramHelpFileIsRefusedOrReadSafely) {
    std::vector<ui::HelpTopic> topics;
    std::string error;
    ASSERT_TRUE(CompileHelpSource(programHelpSource(), topics, error)) << error;
    std::string sound;
    ASSERT_EQ(ui::encodeHelpFile(topics, sound), ui::HelpStatus::Ok);
    auto readAll = [](const ui::HelpFile& f) {
        ui::HelpTopic t;
        for (std::uint16_t n : f.topicNumbers()) f.loadTopic(n, t);
        f.loadTopic(65535, t);
    };
    for (std::size_t len = 0; len < sound.size(); ++len) {
        ui::HelpFile f;
        EXPECT_NE(f.openBytes(sound.substr(0, len)), ui::HelpStatus::Ok) << "cut at " << len;
    }
    for (std::size_t at = 0; at < sound.size(); ++at) {
        for (unsigned char flip : {0x01, 0xFF}) {
            if (flip == 0xFF && at >= 512) continue;  // header and topic table
            std::string bytes = sound;
            bytes[at] = static_cast<char>(bytes[at] ^ flip);
            ui::HelpFile f;
            if (f.openBytes(std::move(bytes)) == ui::HelpStatus::Ok) readAll(f);
        }
    }
    ui::HelpFile longer;
    if (longer.openBytes(sound + std::string(300, '\xFF')) == ui::HelpStatus::Ok) readAll(longer);
}

TEST(HelpSource, CompileStepsAndRefusals) {
    std::string all;
    for (std::uint16_t n : RequiredHelpTopics()) all += ".topic " + std::to_string(n) + "\nText\n";

    std::vector<ui::HelpTopic> topics;
    std::string error;
    ASSERT_TRUE(
        CompileHelpSource("; comment\n.topic 0\n.centre Title\n\xC2\xB1 and \xE2\x89\xA1\n" +
                              all.substr(all.find(".topic 1\n")),
                          topics, error))
        << error;
    ASSERT_FALSE(topics.empty());
    EXPECT_EQ(topics[0].lines, (std::vector<std::string>{"\x03Title", "\xF1 and \xF0"}));

    struct Case {
        const char* what;
        std::string source;
        const char* error;
    } cases[] = {
        {"a topic missing", all.substr(0, all.rfind(".topic")), "no help for context 37"},
        {"no code page 437 form", all + "\xE2\x82\xAC\n", "line 61"},  // the euro sign
        {"cut UTF-8", all + "\xC2", "code page 437"},
        {"malformed topic line", ".topic x\n" + all, "malformed"},
        {"a topic twice", all + ".topic 5\nAgain\n", "line 61: malformed or repeated"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        error.clear();
        EXPECT_FALSE(CompileHelpSource(c.source, topics, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace vantrel
