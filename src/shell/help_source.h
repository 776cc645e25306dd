// The help source as written (UTF-8 text) turned into the topics of the help file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/help_file.h"

namespace vantrel {

// The help contexts the menus ask for (every pull-down and entry; separators have none), and
// 0, the general topic.
const std::vector<std::uint16_t>& RequiredHelpTopics();

// Turns help source into topics: the text becomes code page 437, a line ".centre TEXT" becomes
// TEXT behind the centring mark (character 3), and the result is read as ui::parseHelpSource
// reads it. Every required topic must be there. On failure `error` says what and where.
bool CompileHelpSource(std::string_view utf8, std::vector<ui::HelpTopic>& topics,
                       std::string& error);

}  // namespace vantrel
