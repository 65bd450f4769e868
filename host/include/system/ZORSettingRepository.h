#pragma once
#include <map>
#include <string>
#include <vector>

#include "object/ZORHostExport.h"
#include "object/ZORResult.h"
#include "system/ZORString.h"
#include "system/ZORUnicodeString.h"

class ZORBaseUnknown;

// A named repository of user settings: keys with a typed list of values (int,
// unsigned int, double or string). Repositories belong to the session: the
// pointer GetRepository gives stays valid until the session closes, and the
// caller does not delete it.
class ZOR_HOST_EXPORT ZORSettingRepository {
public:
  // Read codes (negative) of ReadSetting.
  static constexpr int kMissingKey = -1;
  static constexpr int kOtherType = -2;
  static constexpr int kBadArgument = -3;

  // The repository `name`, or null when it does not exist (it is never made
  // here). It exists when the session created it or when the file
  // <settings directory>/<name>.zset exists; the file is read at the first
  // call of the session. `reserved`, `access` and `controller` are ignored
  // (every repository can be written).
  static ZORSettingRepository* GetRepository(const char* name, int reserved = 0, int access = 0,
                                             ZORBaseUnknown* controller = nullptr);

  // Reads at most n values of `key` into values[0..n). Answers the count read,
  // kMissingKey when the key is absent, kOtherType when it holds another type,
  // kBadArgument for a null key or null values with n > 0.
  int ReadSetting(const char* key, int* values, int n);
  int ReadSetting(const char* key, unsigned int* values, int n);
  int ReadSetting(const char* key, double* values, int n);
  int ReadSetting(const char* key, ZORString* values, int n);
  int ReadSetting(const char* key, ZORUnicodeString* values, int n);

  // Replaces `key` by the n values (n >= 0). `reserved` is ignored. Answers 0,
  // or E_FAIL for a bad argument (a key that is empty or holds white space or
  // control characters, n < 0, null values with n > 0).
  ZORResult WriteSetting(const char* key, const int* values, int n, int reserved = 0);
  ZORResult WriteSetting(const char* key, const unsigned int* values, int n, int reserved = 0);
  ZORResult WriteSetting(const char* key, const double* values, int n, int reserved = 0);
  ZORResult WriteSetting(const char* key, const ZORString* values, int n, int reserved = 0);
  ZORResult WriteSetting(const char* key, const ZORUnicodeString* values, int n, int reserved = 0);

  // Writes the repository to <settings directory>/<name>.zset when a settings
  // directory is set (written to a temporary file, then renamed). Every call
  // is counted. Answers 0, or E_FAIL when the file cannot be written.
  ZORResult SaveRepository();

  const std::string& Name() const { return name_; }

  // Stand-in internals (used by the session's settings state).
  enum class Type { Int, UInt, Double, String };
  struct Entry {
    Type type = Type::Int;
    std::vector<std::string> values; // C-locale text of numbers; UTF-8 of strings
  };
  explicit ZORSettingRepository(std::string name) : name_(std::move(name)) {}
  std::map<std::string, Entry>& Entries() { return entries_; }

private:
  template <class T> int Read(const char* key, T* values, int n, Type type);
  ZORResult Write(const char* key, int n, Type type, std::vector<std::string> texts);

  std::string name_;
  std::map<std::string, Entry> entries_;
};
