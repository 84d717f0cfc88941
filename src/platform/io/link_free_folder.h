#pragma once
// The game's data folder holds real folders and files only. A symbolic link planted in it
// (Save/User -> anywhere) would carry the player's saves out of the folder or let the game
// overwrite any file the link names, so below a folder registered here the file layer
// (safe_file.h) reaches nothing through a link:
//  - a read that meets a link, as the file or as one of its folders, finds nothing;
//  - a write that meets a linked folder moves the link aside to "{folder}.link" (".link2", ...:
//    the link itself is renamed, what it points to is never touched), makes a real folder in
//    its place and logs it as an error; a linked file is replaced by the file itself;
//  - a removal or a move through a linked folder is refused.
// The registered folder's own path may pass through links: that is where the player put it.
#include <optional>
#include <string>

namespace qe::io {

// Registers folder for the life of the object (the engine's device holds one for the data folder).
class LinkFreeFolder {
 public:
  explicit LinkFreeFolder(const std::string& folder);
  ~LinkFreeFolder();
  LinkFreeFolder(const LinkFreeFolder&) = delete;
  LinkFreeFolder& operator=(const LinkFreeFolder&) = delete;

 private:
  std::string folder_;
};

// A path below a registered folder, both absolute and without "." or "..": the layer works on
// this spelling, so a ".." cannot climb out of a folder it has checked.
struct LinkFreePath {
  std::string root;
  std::string path;
};
// Nothing when no registered folder holds path (the file layer then follows links as usual).
std::optional<LinkFreePath> findLinkFreeFolder(const std::string& path);

// The first link among the folders below root that lead to the path and, with withFile, the
// path itself; nothing when there is none (a missing one ends the search: nothing lies below).
std::optional<std::string> firstLink(const LinkFreePath& at, bool withFile);

}  // namespace qe::io
