#pragma once

// What a load of an info file did.
enum class EInfoLoadResult {
  NO_FILE,  // nothing on the device yet; the record made at creation stays
  LOADED,   // the file's record is now the current one
  RESET,    // the file could not be read; a fresh record replaced it and was saved
};
