#pragma once
// What the device offers besides the screen: its folders, its name, opening an address.
#include <functional>
#include <string>
#include <vector>

#include "platform/io/link_free_folder.h"

namespace qe {

class Device {
 public:
  Device(std::string dataDir, std::string assetsDir);
  // The persistent, writable data folder (created on first use). Nothing in it is reached
  // through a symbolic link while the device exists (io/link_free_folder.h).
  const std::string& persistentDataPath() const { return dataDir_; }
  // The read-only data folder shipped with the game.
  const std::string& streamingAssetsPath() const { return assetsDir_; }
  std::string deviceModel() const;
  std::string operatingSystem() const;
  // Opens an address with the OS (a browser or mail client). The desktop stand-in writes the
  // address it would open to the engine log and opens nothing; a handler set by the host takes
  // its place. Recorded for tests either way.
  bool openURL(const std::string& url);
  const std::vector<std::string>& openedURLs() const { return opened_; }
  void setOpenURLHandler(std::function<bool(const std::string&)> h) { handler_ = std::move(h); }

 private:
  std::string dataDir_;
  io::LinkFreeFolder linkFreeData_{dataDir_};
  std::string assetsDir_;
  std::vector<std::string> opened_;
  std::function<bool(const std::string&)> handler_;
};

}  // namespace qe
