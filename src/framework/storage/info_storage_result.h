#pragma once

// What a load of an info file did.
enum class EInfoLoadResult {
  NO_FILE,   // nothing on the device yet; the record made at creation stays
  LOADED,    // the file's record is now the current one
  RESTORED,  // the file was missing or damaged (and set aside); its last good copy is the record
  RESET,     // neither the file nor its last good copy could be read; a fresh record replaced it
};
