/*
 * Sets up a scene's fixed objects, cameras and canvases around one root scene, and keeps them
 * fitted to the screen while it runs. Awake sends the first controller of a run through the init
 * scene, then SetupScene finds objects by name, stores the root scene's camera and canvas in the
 * shared state and lays everything out from the shared layout. The root controller watches the
 * screen in lateUpdate and raises a shared counter, by which every controller notices that it must
 * lay itself out again. Touch responders, including the fade cover, live in a shared map by key,
 * so one scene can show the cover and the next can fade it out.
 */
#include "framework/scene/c_scene_manager.h"

#include "framework/core/c_event_dispatchers.h"
#include "framework/core/c_schedule_manager.h"
#include "framework/core/hook_check.h"
#include "framework/scene/c_scene_loader.h"
#include "framework/tables/k_define.h"
#include "framework/ui/c_navigation_manager.h"
#include "platform/core/engine_log.h"
#include "platform/device/screen.h"
#include "platform/input/event_system.h"
#include "platform/render/camera.h"
#include "platform/res/resources.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_file.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace {

// Counted in unscaled time by OnUpdate, so slowing or pausing the game's time scale does not delay
// the clean-up.
constexpr float kGCPeriodSeconds = 10;             // U_DELTA_TIME_GC
constexpr float kDefaultAnimationSeconds = 0.25f;  // U_DEF_DURATION_ANIMATION, for durations <= 0
constexpr int kUILayer = 5;
// The main camera sees layers 0, 1, 2, 4 and 5.
constexpr unsigned kMainCameraMask = (1u << 0) | (1u << 1) | (1u << 2) | (1u << 4) | (1u << 5);
// Fade-in and fade-out find the same cover through this key, even when different scene controllers
// run them.
constexpr const char* kScreenFadeKey = "ScreenFadeTouchResponder";
constexpr const char* kInitSceneName = "00.InitScene";

// A duration of 0 gives 0.25 seconds, not an instant change; callers who want no animation must
// pass a_bIsAnimation as false.
float AnimationSeconds(float a_fDuration) { return a_fDuration > 0 ? a_fDuration : kDefaultAnimationSeconds; }

// Passes a null scene on as a null object; together with FirstIn this lets lookups be chained
// without checks in between.
qe::GameObject* FindIn(qe::Scene* a_oScene, const char* a_oName) {
  return a_oScene ? a_oScene->find(a_oName) : nullptr;
}

template <class T>
T* FirstIn(qe::GameObject* a_oObject) {
  return a_oObject ? a_oObject->getComponentInChildren<T>(true) : nullptr;
}

// Anchors and pivot at the parent's centre, no rotation, the given size and position.
void LayoutContainer(qe::GameObject* a_oObject, qe::Vec2 a_stSize, qe::Vec2 a_stPos) {
  if (!a_oObject) return;
  auto& l = a_oObject->layout();
  l.anchorMin = l.anchorMax = l.pivot = {0.5f, 0.5f};
  l.sizeDelta = a_stSize;
  l.anchoredPosition = a_stPos;
  a_oObject->setLocalRotation(0);
}

// Unlike LayoutContainer this leaves anchors, pivot and size alone and only resets the local
// transform.
void ResetTransform(qe::GameObject* a_oObject, qe::Vec3 a_stScale = {1, 1, 1}) {
  if (!a_oObject) return;
  a_oObject->setLocalScale(a_stScale);
  a_oObject->setLocalRotation(0);
  a_oObject->setLocalPosition({0, 0, 0});
}

void PlaceRoot(qe::GameObject* a_oObject, qe::Vec3 a_stPos) {
  if (!a_oObject) return;
  a_oObject->setLocalScale({1, 1, 1});
  a_oObject->setLocalRotation(0);
  a_oObject->setLocalPosition(a_stPos);
}

qe::Canvas* CanvasAtOrAbove(qe::GameObject* a_oObject) {
  return a_oObject ? a_oObject->getComponentInParent<qe::Canvas>() : nullptr;
}

}  // namespace

// With no active scene the name is empty, which differs from the init scene's name, so Awake then
// also loads the init scene.
std::string CSceneManager::RootSceneName() {
  qe::Scene* s = qe::Engine::get().scenes().activeScene();
  return s ? s->name() : "";
}

// --- creation

void CSceneManager::readFields(const qe::FieldReader& a_oFields) {
  // The calls of both hooks further down silently skip an empty hook, so this is where one that
  // was not wired gets named.
  RequireHooks(a_oFields, {{"CSceneManager::FirstStartHook", bool(FirstStartHook())},
                           {"CSceneManager::BackKeySoundHook", bool(BackKeySoundHook())}});
}

void CSceneManager::Awake() {
  CComponent::Awake();
  SharedState& shared = Shared();
  // Each awakening controller switches the timed clean-up on again, so a scene that wants it off
  // has to do that after this point.
  shared.isAutoGC = true;
  SetIsIgnoreNavigationEvent(true);  // the back key never takes a scene controller off the stack
  // The flag is in the shared state, so controllers that awake after the first skip this block and
  // keep the recorded start scene.
  if (!shared.isAwake) {
    shared.isInit = false;
    shared.isSetup = false;
    shared.isAwake = true;
    shared.awakeSceneName = RootSceneName();
    // Whatever scene the game starts in, it first goes through initialisation.
    if (shared.awakeSceneName != kInitSceneName)
      CSceneLoader::Instance()->LoadScene(kInitSceneName, false, false, false, 0.15f, qe::LoadSceneMode::Single);
  }
  // Runs even when the init scene was just requested: scene changes happen at the end of the
  // frame, so this scene still lives until then and needs its objects.
  SetupScene();
}

void CSceneManager::Start() {
  CComponent::Start();
  // Run by every Start that reaches this base method, not just by the first one of the run.
  if (auto& hook = FirstStartHook()) hook();
}

// The order matters: SetupDefaultObjects fills the handles and the shared camera, the root or sub
// setup positions them, and the camera and sorting settings at the end rely on both.
void CSceneManager::SetupScene() {
  // Taking over the current count keeps a new controller from laying itself out a second time in
  // its first lateUpdate.
  m_nScreenChanges = Shared().screenChanges;
  SetupLights();
  SetupDefaultObjects();
  if (IsRootScene())
    SetupRootScene();
  else
    SetupSubScene();

  if (qe::Camera* ui = m_oSubUICamera.get()) {
    ui->backgroundColor = ClearColor();
    ui->cullingMask = 1u << kUILayer;
    ui->clearFlags = qe::Camera::ClearFlags::Nothing;
    ui->gameObject()->setActive(false);  // all drawing is done by the root scene's main camera
  }
  // Only the root scene's main camera stays active. A sub scene's own is switched off, and its
  // canvases are drawn by the shared camera that SetupCanvas assigns.
  if (qe::Camera* main = m_oSubMainCamera.get(); main && Shared().mainCamera) {
    main->backgroundColor = ClearColor();
    main->clearFlags = IsRootScene() ? qe::Camera::ClearFlags::SolidColor : qe::Camera::ClearFlags::Nothing;
    main->cullingMask = kMainCameraMask;
    main->gameObject()->setActive(IsRootScene());
  }
  // Sorting for the scene's own canvases is set only here; SetupCanvas deliberately leaves these
  // two out when it assigns the default layer, so a later Relayout does not undo it.
  if (qe::Canvas* c = m_oSubUICanvas.get()) {
    c->sortingLayerName = UICanvasSortingOrderInfo().first;
    c->sortingOrder = UICanvasSortingOrderInfo().second;
  }
  if (qe::Canvas* c = m_oSubObjectCanvas.get()) {
    c->sortingLayerName = ObjCanvasSortingOrderInfo().first;
    c->sortingOrder = ObjCanvasSortingOrderInfo().second;
  }
}

void CSceneManager::SetupLights() {
  qe::Scene* scene = gameObject()->scene();
  if (!scene) return;
  std::vector<qe::Light*> lights;
  for (auto& root : scene->roots()) root->getComponentsInChildren(lights, true);
  for (qe::Light* light : lights) {
    light->shadows = false;
    qe::GameObject* o = light->gameObject();
    if (o->name() == "Directional Light") {
      o->setLocalScale({1, 1, 1});
      // The same depth at which ResetCamera places the cameras.
      o->setLocalPosition({0, 0, -PlaneDistance()});
    }
    o->setActive(false);  // the game draws without lights
  }
}

// Fills the members from the given scene, and with a_bIsStoreStatic also the shared handles. A sub
// scene goes through it twice: first with the root's scene to refresh the shared part, then with
// its own scene and false, so the shared camera and canvas remain the root's.
void CSceneManager::FindFixedObjects(qe::Scene* a_oScene, bool a_bIsStoreStatic) {
  struct Slot {
    const char* name;
    qe::Handle<qe::GameObject>* sub;
  };
  const Slot slots[] = {
      {"UIRoot", &m_oSubUITop},
      {"Canvas", &m_oSubUIBase},
      {"Base", &m_oSubBase},
      {"ObjRoot", &m_oSubObjBase},
      {"Objs", &m_oSubObjRoot},
      {"FixObjs", &m_oSubFixObjRoot},
      {"LeftObjs", &m_oSubLeftObjRoot},
      {"RightObjs", &m_oSubRightObjRoot},
      {"TopObjs", &m_oSubTopObjRoot},
      {"BottomObjs", &m_oSubBottomObjRoot},
      {"ObjCanvasRoot", &m_oSubObjectCanvasTop},
      {"ObjCanvas", &m_oSubObjectCanvasBase},
  };
  // A name the scene lacks stores null over the old handle, so a sub scene does not keep pointing
  // at the root's object of that name. Users of these handles must therefore accept null.
  for (const Slot& s : slots) *s.sub = FindIn(a_oScene, s.name);
  m_oSubUICamera = FirstIn<qe::Camera>(FindIn(a_oScene, "UI Camera"));
  m_oSubMainCamera = FirstIn<qe::Camera>(FindIn(a_oScene, "Main Camera"));
  m_oSubUICanvas = FirstIn<qe::Canvas>(m_oSubUIBase.get());
  m_oSubObjectCanvas = FirstIn<qe::Canvas>(m_oSubObjectCanvasBase.get());
  if (a_bIsStoreStatic) {
    SharedState& shared = Shared();
    shared.popupUIRoot = FindIn(a_oScene, "PopupUIs");
    shared.topmostUIRoot = FindIn(a_oScene, "TopmostUIs");
    // Copied from the members, so the camera and canvas lookups above have to come first.
    shared.mainCamera = m_oSubMainCamera;
    shared.uiCanvas = m_oSubUICanvas;
  }
}

void CSceneManager::SetupDefaultObjects() {
  qe::GameObject* rootObj = qe::Engine::get().find("SceneManager");
  // Null when there is no such object or it carries no scene controller; the search below then
  // falls back to this controller's own scene.
  Shared().rootSceneManager = rootObj ? rootObj->getComponent<CSceneManager>() : nullptr;
  CSceneManager* root = Shared().rootSceneManager.get();
  FindFixedObjects(root ? root->gameObject()->scene() : gameObject()->scene(), true);
}

void CSceneManager::SetupRootScene() {
  SetupCamera();
  SetupRootObjects();
  // Uncovers the scene if the previous one left its fade cover up; without a cover this does
  // nothing.
  StartScreenFadeOutAnimation(FadeOutAnimationDuration());
  // This registration is what makes OnUpdate run, and the next one makes the controller receive
  // navigation events. Sub scenes do neither, so the back key and the clean-up are handled once
  // per frame.
  CScheduleManager::Instance()->AddComponent(this);
  CNavigationManager::Instance()->AddComponent(this);
  // The screen-wide UIs are not among this scene's own canvases, so the root has to lay them out
  // separately. A root that does not exist yet is skipped.
  for (qe::GameObject* screenRoot :
       {ScreenBlindUIRoot(), ScreenPopupUIRoot(), ScreenTopmostUIRoot(), ScreenAbsoluteUIRoot()})
    if (screenRoot) SetupCanvas(CanvasAtOrAbove(screenRoot));
}

void CSceneManager::SetupSubScene() {
  // Replaces the root scene's objects, which SetupDefaultObjects put into the members, by this
  // scene's own before anything is positioned.
  FindFixedObjects(gameObject()->scene(), false);
  SetupCamera();
  SetupRootObjects();
  // Only the root scene listens: our audio has no listeners, so there is nothing to remove.
}

void CSceneManager::SetupCamera() {
  for (qe::Canvas* c : {m_oSubUICanvas.get(), m_oSubObjectCanvas.get()}) {
    if (!c) continue;
    // SetupOffsets measures the shared canvas only in this mode; in another mode it would go on
    // with the previous size and scale.
    c->renderMode = qe::Canvas::RenderMode::ScreenSpaceCamera;
    SetupCanvas(c);
  }
  SetupUICamera(m_oSubUICamera.get(), true);
  SetupMainCamera(m_oSubMainCamera.get(), true);
}

namespace {
void ResetCamera(qe::Camera* a_oCamera, float a_fPlaneDistance, float a_fDepth) {
  qe::GameObject* o = a_oCamera->gameObject();
  // Places the camera one plane distance in front of the origin, in world space, so content at z =
  // 0 lies exactly that far away. The plane distance has to stay between the two clip distances
  // below for that content to be drawn.
  o->setPosition({0, 0, -a_fPlaneDistance});
  o->setLocalScale({1, 1, 1});
  o->setLocalRotation(0);
  a_oCamera->farClip = 5000;
  a_oCamera->nearClip = 0.1f;
  a_oCamera->depth = a_fDepth;
  // The orthographic size is half the visible height, hence the division.
  a_oCamera->orthographicSize = qe::Screen::kWorldHeight / 2;
}
}  // namespace

// With a_bIsResetPos false nothing at all is changed, not only the position; SetupMainCamera works
// the same way.
void CSceneManager::SetupUICamera(qe::Camera* a_oCamera, bool a_bIsResetPos) {
  if (a_oCamera && a_bIsResetPos) ResetCamera(a_oCamera, PlaneDistance(), UICameraDepth());
}

void CSceneManager::SetupMainCamera(qe::Camera* a_oCamera, bool a_bIsResetPos) {
  if (a_oCamera && a_bIsResetPos) ResetCamera(a_oCamera, PlaneDistance(), MainCameraDepth());
}

// Lays out whichever of the known containers exist below the canvas, so one method serves scene
// canvases and screen-wide ones. It can be repeated at will, since it assigns values and never
// adds to them; Relayout depends on that.
void CSceneManager::SetupCanvas(qe::Canvas* a_oCanvas) {
  if (!a_oCanvas) return;
  qe::GameObject* c = a_oCanvas->gameObject();
  // Brings the canvas rectangle up to date before its size may be read below.
  a_oCanvas->refreshLayout();
  const ScreenLayout& layout = Layout();
  // Before a first layout has been computed the shared size is 0, and the canvas's own rectangle
  // is used instead.
  const qe::Vec2 size = layout.canvasSize.x > 0 ? layout.canvasSize : c->rect().size();
  const qe::Vec2 corner{-qe::Screen::kDesignWidth / 2, -qe::Screen::kDesignHeight / 2};  // (-360, -640)
  // These containers have no size and sit at the design area's lower left corner, so children
  // count from there: a child at (360, 640) is in the middle of the canvas.
  for (const char* name :
       {"UIs", "PopupUIs", "TopmostUIs", "CanvasObjs", "ScreenPopupUIs", "ScreenTopmostUIs", "ScreenAbsoluteUIs"})
    LayoutContainer(c->findDescendant(name), {0, 0}, corner);
  for (const char* name : {"FixUIs", "ScreenBlindUIs"}) LayoutContainer(c->findDescendant(name), size, {0, 0});
  // The edge containers follow the real canvas edge plus its offset, not the design area. With a
  // canvas 800 wide and a left offset of 40, LeftUIs lands at x = 40 - 400 = -360; with a right
  // offset of -40, RightUIs lands at 400 - 40 = 360.
  LayoutContainer(c->findDescendant("LeftUIs"), {0, 0}, {layout.leftOffset - size.x / 2, corner.y});
  LayoutContainer(c->findDescendant("RightUIs"), {0, 0}, {size.x / 2 + layout.rightOffset, corner.y});
  LayoutContainer(c->findDescendant("TopUIs"), {0, 0}, {corner.x, size.y / 2 + layout.topOffset});
  LayoutContainer(c->findDescendant("BottomUIs"), {0, 0}, {corner.x, layout.bottomOffset - size.y / 2});

  // The blinds cover the unsafe edges, each ending exactly at the safe edge on its side.
  if (qe::GameObject* blinds = c->findDescendant("ScreenBlindUIs")) {
    struct Blind {
      const char* name;
      qe::Vec2 pivot, anchor, pos;
    };
    // The pivot is on the image's inner side and the anchor on the canvas side it belongs to, so
    // pos moves the inner edge. A left offset of 40 puts the right edge of LeftBlindImg 40 units
    // inside the canvas.
    const Blind list[] = {
        {"LeftBlindImg", {1, 0.5f}, {0, 0.5f}, {layout.leftOffset, 0}},
        {"RightBlindImg", {0, 0.5f}, {1, 0.5f}, {layout.rightOffset, 0}},
        {"TopBlindImg", {0.5f, 0}, {0.5f, 1}, {0, 0}},
        {"BottomBlindImg", {0.5f, 1}, {0.5f, 0}, {0, layout.bottomOffset}},
    };
    for (const Blind& b : list) {
      qe::GameObject* o = blinds->findDescendant(b.name);
      if (!o) continue;
      if (auto* img = o->getComponent<qe::Image>()) img->color = KDefine::U_DEF_COLOR_BLIND_UI;
      auto& l = o->layout();
      l.pivot = b.pivot;
      l.anchorMin = l.anchorMax = b.anchor;
      // Each image is as large as the whole canvas and reaches outwards from its inner edge, so
      // the strip is covered however wide it is.
      l.sizeDelta = size;
      l.anchoredPosition = b.pos;
    }
  }
  // Every canvas, also a sub scene's, is drawn by the root scene's main camera, as the others are
  // inactive.
  a_oCanvas->worldCamera = Shared().mainCamera;
  if (a_oCanvas != m_oSubUICanvas.get() && a_oCanvas != m_oSubObjectCanvas.get() &&
      a_oCanvas->renderMode == qe::Canvas::RenderMode::ScreenSpaceCamera) {
    a_oCanvas->planeDistance = PlaneDistance();
    a_oCanvas->sortingLayerName = "Default";
  }
  // Our canvases always scale with the screen in "expand" mode over 720 x 1280.
  a_oCanvas->referenceResolution = {qe::Screen::kDesignWidth, qe::Screen::kDesignHeight};
  // The reference resolution may have changed the scale, so the layout is computed again with the
  // final settings.
  a_oCanvas->refreshLayout();
}

void CSceneManager::SetupRootObjects() {
  const ScreenLayout& layout = Layout();
  ResetTransform(gameObject());
  ResetTransform(m_oSubBase.get());
  ResetTransform(m_oSubUITop.get());
  // Gives the world objects the canvas's scale, so that their positions can be written in the same
  // units as the UI.
  ResetTransform(m_oSubObjBase.get(), layout.canvasScale);
  const qe::Vec2 size = layout.canvasSize;
  const float x0 = -qe::Screen::kDesignWidth / 2, y0 = -qe::Screen::kDesignHeight / 2;
  // These positions use the same formulas as the containers in SetupCanvas. Change both together,
  // or objects and UI with equal coordinates drift apart.
  PlaceRoot(m_oSubObjRoot.get(), {x0, y0, 0});
  PlaceRoot(m_oSubFixObjRoot.get(), {0, 0, 0});
  PlaceRoot(m_oSubLeftObjRoot.get(), {layout.leftOffset - size.x / 2, y0, 0});
  PlaceRoot(m_oSubRightObjRoot.get(), {size.x / 2 + layout.rightOffset, y0, 0});
  PlaceRoot(m_oSubTopObjRoot.get(), {x0, size.y / 2 + layout.topOffset, 0});
  PlaceRoot(m_oSubBottomObjRoot.get(), {x0, layout.bottomOffset - size.y / 2, 0});
  ResetTransform(m_oSubObjectCanvasTop.get());
}

// Recomputes the shared layout from the root canvas, the screen size and the safe area. Without a
// usable canvas the last known size and scale are kept. The screen values used are stored too,
// because lateUpdate compares against them to detect the next change.
void CSceneManager::SetupOffsets() {
  SharedState& shared = Shared();
  qe::Vec2 canvasSize = shared.layout.canvasSize;
  qe::Vec3 canvasScale = shared.layout.canvasScale;
  if (qe::Canvas* canvas = shared.uiCanvas.get();
      canvas && canvas->renderMode == qe::Canvas::RenderMode::ScreenSpaceCamera) {
    canvas->refreshLayout();
    canvasSize = canvas->gameObject()->rect().size();
    canvasScale = canvas->gameObject()->localScale();
  }
  const qe::Screen& screen = qe::Engine::get().screen();
  shared.layoutScreenSize = {float(screen.width()), float(screen.height())};
  shared.layoutSafeArea = screen.safeArea();
  shared.layout = ComputeScreenLayout(canvasSize, canvasScale, shared.layoutScreenSize, shared.layoutSafeArea);
}

void CSceneManager::lateUpdate() {
  SharedState& shared = Shared();
  // Only the root measures, and only once a first layout exists, so a change is computed and
  // counted once however many scenes are loaded.
  if (shared.rootSceneManager.get() == this && shared.layout.canvasSize.x > 0) {
    const qe::Screen& screen = qe::Engine::get().screen();
    if (shared.layoutScreenSize != qe::Vec2{float(screen.width()), float(screen.height())} ||
        shared.layoutSafeArea != screen.safeArea()) {
      SetupOffsets();
      ++shared.screenChanges;
    }
  }
  // Each controller compares its own copy with the shared count. If a sub scene's lateUpdate runs
  // before the root's, it still sees the difference in the next frame, so the order of the
  // controllers does not matter.
  if (m_nScreenChanges != shared.screenChanges) {
    m_nScreenChanges = shared.screenChanges;
    Relayout();
  }
}

void CSceneManager::Relayout() {
  SetupRootObjects();
  for (qe::Canvas* c : {m_oSubUICanvas.get(), m_oSubObjectCanvas.get()}) SetupCanvas(c);
  if (Shared().rootSceneManager.get() == this)
    for (qe::GameObject* screenRoot :
         {ScreenBlindUIRoot(), ScreenPopupUIRoot(), ScreenTopmostUIRoot(), ScreenAbsoluteUIRoot()})
      if (screenRoot) SetupCanvas(CanvasAtOrAbove(screenRoot));
  // Sent last, so receivers in this scene already find the new positions and sizes.
  for (const auto& root : gameObject()->scene()->roots())
    qe::Engine::get().broadcastMessage(root.get(), kScreenLayoutMessage);
}

// --- every frame (root scene only: only the root registers with the frame loop)

void CSceneManager::OnUpdate(float a_fDeltaTime) {
  CComponent::OnUpdate(a_fDeltaTime);
  if (Shared().isAutoGC) {
    m_fGCSkipTime += CScheduleManager::Instance()->UnscaleDeltaTime();
    if (m_fGCSkipTime >= kGCPeriodSeconds) {
      // Starts again from zero and drops the excess: 9.99 plus a frame of 0.02 triggers at 10.01,
      // and the next period is again a full 10 seconds.
      m_fGCSkipTime = 0;
      // Our memory clean-up: let go of cached resources nothing uses any more.
      qe::Engine::get().resources().unloadUnused();
    }
  }
  if (qe::Engine::get().events().backKeyDown()) {
    if (auto& sound = BackKeySoundHook()) sound();
    CNavigationManager::Instance()->SendNavigationEvent(ENavigationEventType::BACK_KEY_DOWN);
  }
}

void CSceneManager::OnDestroy() {
  CComponent::OnDestroy();
  // While the application is quitting the resource cache is left alone.
  if (qe::Engine::get().isQuitting()) return;
  qe::Engine::get().resources().unloadUnused();
}

void CSceneManager::OnApplicationQuit() {
  // Every running animation jumps to its end, so nothing is left half-way when saving.
  qe::Engine::get().tweens().completeAll();
  Shared().isAppQuit = true;
}

// --- fades and touch responders

qe::Color CSceneManager::ScreenFadeColor() const { return KDefine::U_DEF_COLOR_SCREEN_FADE; }

// The callback runs once the cover has reached its full colour, which is the moment to change
// scenes unseen. The cover stays up until StartScreenFadeOutAnimation closes it.
void CSceneManager::StartScreenFadeInAnimation(ResponderCallback a_oCallback, float a_fDuration) {
  ShowTouchResponder(kScreenFadeKey, ScreenAbsoluteUIRoot(), ScreenFadeColor(), std::move(a_oCallback), true, false,
                     a_fDuration);
}

void CSceneManager::StartScreenFadeOutAnimation(float a_fDuration) {
  // Only the cover's strength fades: a coloured cover (the start-up's blue) would otherwise
  // darken on its way out.
  qe::Color to = KDefine::U_DEF_COLOR_TRANSPARENT;
  // A cover of (0, 0, 1, 1), for example, fades to (0, 0, 1, 0).
  if (qe::GameObject* cover = GetTouchResponder(kScreenFadeKey))
    if (auto* image = cover->getComponent<qe::Image>()) to = {image->color.r, image->color.g, image->color.b, 0};
  CloseTouchResponder(kScreenFadeKey, to, true, a_fDuration);
}

// Looks up with find, so asking for an unknown key adds no entry. The result is also null if the
// object behind an entry is gone.
qe::GameObject* CSceneManager::GetTouchResponder(const std::string& a_oKey) {
  auto it = Shared().touchResponders.find(a_oKey);
  return it == Shared().touchResponders.end() ? nullptr : it->second.responder.get();
}

namespace {

// A full-screen image that catches every touch meant for what lies below it.
qe::GameObject* MakeTouchResponder(const std::string& a_oName, qe::GameObject* a_oParent) {
  std::string err;
  qe::GameObject* o = qe::instantiate(std::string(KDefine::U_OBJ_PATH_TOUCH_RESPONDER), a_oParent, &err);
  if (!o) {
    // A missing template must not leave the screen open to touches, so the two components the
    // callers look for are put on a plain object instead.
    engine_log::Write(ELogType::ERROR, "touch responder template: " + err, "");
    o = qe::Engine::get().createObject(a_oName, a_oParent);
    o->addComponent<qe::Image>();
    o->addComponent<CTouchDispatcher>();
  }
  o->setName(a_oName);
  return o;
}

}  // namespace

void CSceneManager::ShowTouchResponder(const std::string& a_oKey, qe::GameObject* a_oParent, qe::Color a_stColor,
                                       ResponderCallback a_oCallback, bool a_bIsAnimation, bool a_bIsEnableNavigation,
                                       float a_fDuration) {
  // A key that is already shown is left as it is; the new colour is ignored and the new callback
  // is not run.
  if (Shared().touchResponders.count(a_oKey)) return;
  if (!a_oParent) {
    // Nowhere to show it (a scene run before the screen UIs exist): carry on as if shown.
    if (a_oCallback) a_oCallback(nullptr);
    return;
  }
  qe::GameObject* responder = MakeTouchResponder("SceneMTouchResponder_" + a_oKey, a_oParent);
  auto& l = responder->layout();
  l.anchorMin = l.anchorMax = l.pivot = {0.5f, 0.5f};
  // Before a first layout exists the canvas size is 0, which would leave nothing to catch touches,
  // so the screen's own canvas size is used.
  l.sizeDelta = CanvasSize().x > 0 ? CanvasSize() : qe::Engine::get().screen().canvasSize();
  // SetupCanvas puts the UI containers at (-360, -640); adding (360, 640) brings the responder
  // back to the middle of the canvas.
  l.anchoredPosition = {qe::Screen::kDesignWidth / 2, qe::Screen::kDesignHeight / 2};
  auto* image = responder->getComponent<qe::Image>();
  if (image) image->color = KDefine::U_DEF_COLOR_TRANSPARENT;

  TouchResponderInfo info;
  info.responder = responder;
  if (a_bIsAnimation && image) {
    // The tween outlives this call, so its callback keeps a handle rather than a raw pointer to an
    // object that may be destroyed meanwhile.
    qe::Handle<qe::GameObject> handle(responder);
    info.animation = qe::Engine::get()
                         .tweens()
                         .color(image, a_stColor, AnimationSeconds(a_fDuration))
                         .realtime()
                         .onComplete([handle, cb = a_oCallback] {
                           if (cb) cb(handle.get());
                         });
  } else {
    if (image) image->color = a_stColor;
  }
  if (auto* dispatcher = responder->getComponent<CTouchDispatcher>()) {
    // If the object is destroyed by other means, for example along with its parent, its entry goes
    // too and the key can be shown again.
    dispatcher->DestroyCallback = [a_oKey](CComponent*) { Shared().touchResponders.erase(a_oKey); };
    dispatcher->SetIsIgnoreNavigationEvent(true);  // while it is on top the back key does nothing
    if (a_bIsEnableNavigation) CNavigationManager::Instance()->AddComponent(dispatcher);
  }
  // Stored before the direct callback below, so that the callback can already find or close the
  // responder by its key.
  Shared().touchResponders[a_oKey] = std::move(info);
  // Covers the cases without a tween, including a requested animation on an object without an
  // image; the animated case reports from onComplete instead, so the callback never runs twice.
  if (!(a_bIsAnimation && image) && a_oCallback) a_oCallback(responder);
}

void CSceneManager::CloseTouchResponder(const std::string& a_oKey, qe::Color a_stColor, bool a_bIsAnimation,
                                        float a_fDuration) {
  auto it = Shared().touchResponders.find(a_oKey);
  if (it == Shared().touchResponders.end()) return;
  // The entry is taken out before the closing animation starts, so the key is free at once and a
  // new responder can be shown under it while the old one is still fading.
  TouchResponderInfo info = std::move(it->second);
  Shared().touchResponders.erase(it);
  qe::GameObject* responder = info.responder.get();
  // The showing animation may still be running, and two tweens would fight over the same image
  // colour.
  info.animation.kill(false);
  if (!responder) return;
  if (auto* dispatcher = responder->getComponent<CTouchDispatcher>()) {
    // The entry is already gone. If the callback stayed, destroying this object after its fade
    // would erase the entry of a newer responder under the same key.
    dispatcher->DestroyCallback = nullptr;
    // Removed from navigation before the fade, so a responder on its way out no longer takes the
    // back key. Only an existing manager is asked, and only responders shown with navigation
    // enabled are in it.
    if (auto* nav = CNavigationManager::InstanceOrNull(); nav && nav->Contains(dispatcher))
      nav->RemoveComponent(dispatcher);
  }
  auto* image = responder->getComponent<qe::Image>();
  if (!a_bIsAnimation || !image) {
    qe::Engine::get().destroy(responder);
    return;
  }
  qe::Handle<qe::GameObject> handle(responder);
  // The object stays alive until the colour is reached and is destroyed then. The handle is
  // checked first because its scene or parent may have taken it away during the fade.
  qe::Engine::get().tweens().color(image, a_stColor, AnimationSeconds(a_fDuration)).realtime().onComplete([handle] {
    if (handle) qe::Engine::get().destroy(handle.get());
  });
}
