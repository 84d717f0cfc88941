#pragma once
// The FieldReader the scene-file loader hands to components: a component's fields from its
// file, with the fields that template instances override laid over them (later layers win).
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/scene/field_reader.h"
#include "platform/scene/scene_data.h"

namespace qe {

class Resources;

// Where the object paths written in one file lead: from the scene's top level, or from the
// root of a template instance.
class ObjectScope {
 public:
  virtual ~ObjectScope() = default;
  virtual GameObject* find(std::string_view path) const = 0;
};

struct FieldLayer {
  const Fields* fields = nullptr;         // a component's fields as written, or
  const FieldOverride* single = nullptr;  // one field set by an override
  const ObjectScope* scope = nullptr;     // where this layer's references lead
  const std::string* file = nullptr;      // the file it was written in
};

class DataFieldReader final : public FieldReader {
 public:
  // Receives every error with the file whose data caused it.
  using ErrorSink = std::function<void(const std::string& file, const std::string& message)>;
  DataFieldReader(Resources& resources, std::string type, const std::string& file, ErrorSink sink);

  void addLayer(const FieldLayer& layer) { layers_.push_back(layer); }
  // References can be read only once every object of the file exists.
  void setResolving(bool resolving) { resolving_ = resolving; }
  // Reports the first field no getter or has() ever looked at: most likely a misspelt name.
  void reportUnusedFields() const;

  bool has(std::string_view key) const override;
  std::optional<float> getFloat(std::string_view key) const override;
  std::optional<int> getInt(std::string_view key) const override;
  std::optional<bool> getBool(std::string_view key) const override;
  std::optional<std::string> getString(std::string_view key) const override;
  std::optional<std::vector<float>> getFloats(std::string_view key) const override;
  std::optional<std::vector<std::string>> getStrings(std::string_view key) const override;
  SpritePtr getSprite(std::string_view key) const override;
  AudioClipPtr getAudio(std::string_view key) const override;
  GameObject* getObject(std::string_view key) const override;
  std::vector<GameObject*> getObjects(std::string_view key) const override;
  void error(const std::string& message) const override;

 private:
  struct Found {
    const FieldValue* value = nullptr;  // null when absent or written as null
    const FieldLayer* layer = nullptr;
  };
  Found find(std::string_view key) const;
  void fieldError(std::string_view key, const std::string& what) const;
  GameObject* resolvePath(std::string_view key, const FieldValue& v, const FieldLayer& layer) const;

  Resources& resources_;
  std::string type_;
  const std::string& defaultFile_;
  ErrorSink sink_;
  std::vector<FieldLayer> layers_;
  bool resolving_ = false;
  mutable std::set<std::string, std::less<>> used_;
  mutable const FieldLayer* lastLayer_ = nullptr;  // the layer of the field read last, for error()
};

}  // namespace qe
