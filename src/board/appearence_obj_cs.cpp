#include "board/appearence_obj_cs.h"

#include "board/g_data.h"
#include "board/g_tile.h"
#include "board/stage_tile_handler.h"
#include "framework/core/func.h"
#include "framework/core/shuffle.h"
#include "platform/anim/tween.h"
#include "platform/device/screen.h"
#include "platform/engine.h"
#include "platform/scene/field_reader.h"
#include "platform/scene/scene.h"
#include "platform/ui/graphic.h"

namespace {

// The points lie three quarters of a screen height above and below the centre and a screen
// width to the sides: far enough that a whole layer starts out of sight.
constexpr float kVerticalReach = 0.75f;

qe::GameObject* FindByPath(std::string_view path) {
  return qe::Engine::exists() ? qe::Engine::get().findPath(path) : nullptr;
}

}  // namespace

std::vector<qe::Vec2> AppearenceObjCs::OffScreenPoints() {
  const float w = qe::Screen::kWorldHeight * 720.0f / 1280.0f;
  const float h = qe::Screen::kWorldHeight;
  return {{0, kVerticalReach * h}, {0, -kVerticalReach * h}, {w, 0}, {-w, 0}};
}

qe::GameObject* AppearenceObjCs::FindGameCover() {
  State& s = Shared();
  if (!s.gameCover) {
    s.gameCover = FindByPath(kGameCoverPath);
    if (qe::GameObject* cover = s.gameCover.get()) {
      // A transparent cover: the board stays visible while it blocks every touch.
      if (qe::GameObject* img = cover->findChild(kCoverImgName)) {
        if (auto* image = img->getComponent<qe::Image>()) image->color.a = 0;
      }
      cover->setActive(false);
    }
  }
  return s.gameCover.get();
}

bool AppearenceObjCs::IsCoverActive() {
  qe::GameObject* cover = Shared().gameCover.get();
  return cover && cover->activeSelf();
}

void AppearenceObjCs::Awake() {
  CComponent::Awake();
  if (!GData::isInitScene() || !gameObject()) return;
  State& s = Shared();
  s.objs[gameObject()->name()] = gameObject();
  FindGameCover();
  for (const qe::Vec2& p : OffScreenPoints()) s.sourPositions.push_back(p);
}

void AppearenceObjCs::readFields(const qe::FieldReader& fields) { fields.read("apearDuration", apearDuration); }

void AppearenceObjCs::CachingObj(const std::vector<qe::GameObject*>& a_oList) {
  State& s = Shared();
  s.objs.clear();
  for (qe::GameObject* obj : a_oList) s.objs[obj->name()] = obj;
  FindGameCover();
  s.sourPositions = OffScreenPoints();
}

void AppearenceObjCs::SetDestinations() {
  State& s = Shared();
  qe::Random& random = qe::Engine::get().random();
  ExShuffle(s.sourPositions, random);
  // CachingObj was given the board's layers, so every object here is one.
  int k = 0;
  for (auto& [name, handle] : s.objs) {
    qe::GameObject* obj = handle.get();
    if (!obj || !obj->activeInHierarchy()) continue;
    s.objDestinations[name] = obj->position().xy();
    const float z = obj->position().z;
    const qe::Vec2 point = s.sourPositions[k % s.sourPositions.size()];
    obj->setPosition({point.x, point.y, z});
    // Shift so that the layer's centre, not its origin, lies on the point.
    const qe::Vec2 centre = GTile::GetLayerCenter(*obj);
    obj->setPosition(obj->position() + qe::Vec3(point - centre));
    ++k;
  }
  if (s.sourPosIdx > 999999) s.sourPosIdx = 0;
}

void AppearenceObjCs::MoveObj(qe::GameObject* a_oObj, const std::string& a_oName) {
  State& s = Shared();
  if (s.objs.empty()) return;
  if (qe::GameObject* cover = FindGameCover()) cover->setActive(true);
  if (!a_oObj || !a_oObj->activeInHierarchy()) return;
  qe::Vec2 destination;
  if (auto found = s.objDestinations.find(a_oName); found != s.objDestinations.end()) {
    destination = found->second;
  } else {
    destination = a_oObj->position().xy();
    if (!s.sourPositions.empty()) {
      const qe::Vec2 from = s.sourPositions[s.sourPosIdx % s.sourPositions.size()];
      a_oObj->setPosition({from.x, from.y, a_oObj->position().z});
    }
    ++s.sourPosIdx;
  }
  const auto* own = a_oObj->getComponent<AppearenceObjCs>();
  const float duration = own ? own->apearDuration : kDefaultApearDuration;
  qe::Engine::get()
      .tweens()
      .move(a_oObj, {destination.x, destination.y, a_oObj->position().z}, duration)
      .ease(qe::Ease::OutBack);
  s.removeObjs.push_back(a_oName);
}

void AppearenceObjCs::RemoveObjsAll() {
  State& s = Shared();
  for (const std::string& name : s.removeObjs) {
    s.objs.erase(name);
    s.objDestinations.erase(name);
  }
  s.removeObjs.clear();
  if (qe::GameObject* cover = s.gameCover.get()) cover->setActive(false);
}

void AppearenceObjCs::StartFlyIn(StageTileHandler& a_oStage) {
  std::vector<qe::GameObject*> layers;
  for (const TileLayer& layer : a_oStage.tileLayers)
    if (qe::GameObject* container = layer.parrent_obj.get()) layers.push_back(container);
  const int generation = ++Shared().flyInGeneration;
  const auto isCurrent = [generation] { return Shared().flyInGeneration == generation; };
  CachingObj(layers);
  SetDestinations();
  // All layers take off together one frame later: a staggered take-off made the board build
  // itself piece by piece, which reads as slow on the stages with many layers.
  qe::Handle<StageTileHandler> stage(&a_oStage);
  for (const auto& entry : Shared().objs) {
    Func::LateCallFunc(&a_oStage, 0.0f, [isCurrent, layer = entry.second, name = entry.first](CComponent*) {
      if (isCurrent()) MoveObj(layer.get(), name);
    });
  }
  // The cover-rule pass and the lifted cover, a full flight after take-off. A rebuild before
  // then (a fast restart) starts a new fly-in: this one's landing then does nothing, and the
  // new one lifts the cover once its own board is in place.
  Func::LateCallFunc(&a_oStage, Shared().defaultApearDuration, [isCurrent, stage](CComponent*) {
    if (!isCurrent()) return;
    if (StageTileHandler* s = stage.get()) s->OnBoardLanded();
    RemoveObjsAll();
  });
}
