#pragma once
// The typed value table: bools, ints, floats and strings by key, filled from the value-table
// files ("ID", "Value", "ValueType"). The first value of a key wins. One instance lives for
// the run (CValueTable::Instance()); tests and tools may also make their own.
#include <map>
#include <string>
#include <string_view>

#include "framework/core/c_singleton.h"

enum class EValueType { NONE = -1, BOOL = 0, INT = 1, FLOAT = 2, STRING = 3, MAX_VALUE = 4 };

class CValueTable : public CSingleton<CValueTable> {
 public:
  virtual void Reset();  // empties the four maps

  bool GetBool(std::string_view a_oKey, bool a_bIsDefValue) const;
  int GetInt(std::string_view a_oKey, int a_nDefValue) const;
  float GetFloat(std::string_view a_oKey, float a_fDefValue) const;
  std::string GetString(std::string_view a_oKey, std::string_view a_oDefValue) const;

  // Each adds only when the key is not yet in that map.
  void AddBool(std::string_view a_oKey, bool a_bValue);
  void AddInt(std::string_view a_oKey, int a_nValue);
  void AddFloat(std::string_view a_oKey, float a_fValue);
  void AddString(std::string_view a_oKey, std::string_view a_oValue);

  void RemoveBool(std::string_view a_oKey);
  void RemoveInt(std::string_view a_oKey);
  void RemoveFloat(std::string_view a_oKey);
  void RemoveString(std::string_view a_oKey);

  // Rows of an unknown type are skipped. A row with a missing column or a value that does not
  // read as its type stops the load: false, the reason in a_pError, earlier rows stay added.
  bool LoadValues(std::string_view a_oCSVString, std::string* a_pError = nullptr);
  bool LoadValuesFromFile(const std::string& a_oFilepath, std::string* a_pError = nullptr);
  bool LoadValuesFromRes(std::string_view a_oFilepath, std::string* a_pError = nullptr);

  const std::map<std::string, bool, std::less<>>& BoolList() const { return m_oBoolList; }
  const std::map<std::string, int, std::less<>>& IntList() const { return m_oIntList; }
  const std::map<std::string, float, std::less<>>& FloatList() const { return m_oFloatList; }
  const std::map<std::string, std::string, std::less<>>& StringList() const { return m_oStringList; }

 private:
  std::map<std::string, bool, std::less<>> m_oBoolList;
  std::map<std::string, int, std::less<>> m_oIntList;
  std::map<std::string, float, std::less<>> m_oFloatList;
  std::map<std::string, std::string, std::less<>> m_oStringList;
};
