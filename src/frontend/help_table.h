// The command-line help table: every option the driver understands, with
// its spellings, its help group and the configuration setting it amounts
// to. The plain and XML help outputs read it; nothing here prints.
#pragma once

#include <cstdint>

namespace quarv {

enum class HelpGroup : uint32_t { FileManip, ProcessDirectives, CharEncoding, Misc, Count };

struct HelpGroupDef {
  const char* className;  // the class attribute of the XML help
  const char* label;      // the heading of the plain help
};

struct HelpRecord {
  const char* name;  // as typed, with its argument placeholder; null ends the table
  const char* description;
  const char* eqconfig;  // the equivalent configuration setting, or null
  HelpGroup group;
  const char* alias1;  // further spellings, or null
  const char* alias2;
};

// The group's class name and label; null for a value outside the groups.
const HelpGroupDef* helpGroup(HelpGroup group);
// The records in table order; the last one has a null name.
const HelpRecord* helpTable();

}  // namespace quarv
