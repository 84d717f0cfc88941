#pragma once
// The text table: the shown text of every text key, filled from the text-table files ("ID",
// "String", "Replace"). The last text of a key wins, so a language table loaded over the
// common one replaces its keys and leaves the others. One instance lives for the run
// (CStringTable::Instance()); tests and tools may also make their own.
#include <map>
#include <string>
#include <string_view>

#include "framework/core/c_singleton.h"

class CStringTable : public CSingleton<CStringTable> {
 public:
  virtual void Reset();

  // The text of the key, or the key itself when it is absent (a missing text shows its key).
  std::string GetString(std::string_view a_oKey) const;
  bool HasString(std::string_view a_oKey) const { return m_oStringList.find(a_oKey) != m_oStringList.end(); }
  // The loaded table's text of the key, or a_oFallback when no table is loaded or it lacks the key:
  // for texts the code also knows by heart, so that a run without tables still says something.
  static std::string TextOr(std::string_view a_oKey, std::string_view a_oFallback);
  void AddString(std::string_view a_oKey, std::string_view a_oString);  // adds or replaces
  void RemoveString(std::string_view a_oKey);

  // A row with a missing column or a "Replace" that is not an integer stops the load: false,
  // the reason in a_pError, earlier rows stay added.
  bool LoadStrings(std::string_view a_oCSVString, std::string* a_pError = nullptr);
  bool LoadStringsFromFile(const std::string& a_oFilepath, std::string* a_pError = nullptr);
  bool LoadStringsFromRes(std::string_view a_oFilepath, std::string* a_pError = nullptr);

  const std::map<std::string, std::string, std::less<>>& StringList() const { return m_oStringList; }

 private:
  std::map<std::string, std::string, std::less<>> m_oStringList;
};
