#pragma once
// Scenes and templates as data files under assets/ (docs/scene-format.md has the long form).
//
// A scene file, assets/Scenes/<Name>.json, holds the scene's top-level objects:
//   {"objects": [OBJECT, ...]}
// A template file, assets/<path>.json (by custom under Templates/ or Prefabs/), holds one:
//   {"object": OBJECT}
//
// OBJECT is a plain object:
//   {"name": "Ok",                       required; "/" is not allowed in names
//    "active": true,                     default true
//    "layer": 5,                         0..31, default 0
//    "position": [x, y, z], "rotation": degrees about z, "scale": [x, y, z]   ([x, y] too)
//    "rect": {"anchorMin": [x, y], "anchorMax": [x, y], "pivot": [x, y],
//             "size": [w, h], "pos": [x, y], "z": z},    a UI rectangle (sizeDelta and
//                                        anchoredPosition); having one makes a rect object,
//                                        which is placed by rect.pos, never by "position"
//    "components": [{"Image": {"sprite": "Images/UI/Ok", "color": [1, 1, 1, 1]}}, ...],
//    "children": [OBJECT, ...]}
// or an instance of a template:
//   {"template": "Templates/Button",     the template's resource path
//    "name", "active", "layer", "position", "rotation", "scale", "rect": as above, set on the
//                                        instance root over the template's values
//    "overrides": {"Label": {"active": false, "Text.text": "OK"}, "": {"Image.color": [...]}}}
//
// Components are one-key objects {"Type": {fields}} in the order they are added; the type is a
// name of the ComponentRegistry. The reserved field "enabled" (true/false) is read by the loader;
// every other field goes to the component's readFields/resolveReferences, and a field that the
// component never looks at is an error (a misspelt name). Field values are numbers, strings,
// true/false, null (the same as absent) or flat lists of those.
//
// Overrides address objects of the instance by their path from the instance root ("" for the
// root itself) and set the object's own properties (all but "name": objects keep the names
// paths use) or a component field as "Type.field" (the first component of that type).
// Overrides reach into nested templates; those written further out win.
//
// References to objects are strings holding paths, read with FieldReader::getObject in
// resolveReferences(): in a scene file from the top level ("Canvas/Panel/Ok"), in a template
// from its root ("Panel/Ok"; "" is the root). Paths in overrides are read in the file they are
// written in.
//
// Loading builds the whole tree outside every scene, runs every component's readFields, then
// every resolveReferences, and only then places the tree, so awake and onEnable see finished
// objects with resolved fields. Any fault fails the whole load with one message naming the file
// and the object path, e.g.
//   assets/Scenes/Demo.json: Canvas/Panel/Ok: unknown component type "Buton"
// (with "(in <template file>)" when the faulty data sits in a template), and leaves no object
// behind: malformed JSON, an unknown key or component type, a field of the wrong type, a missing
// sprite, sound or template, a dangling reference, an override for no object, a template cycle.
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/scene_data.h"

namespace qe {

class Engine;
class GameObject;
class Resources;
class Scene;

// Builds the objects of the scene file at `resourcePath` ("Scenes/Title") into `scene`.
bool loadSceneFile(Resources& resources, Scene& scene, std::string_view resourcePath, std::string& error);

// Registers the engine's component types and has the scene manager build scene NAME from the
// resource "Scenes/NAME".
void installSceneLoader(Engine& engine);

// A new copy of a template, under `parent` or at the top level of the default scene. Null (and
// the message in *error) when the template does not load.
GameObject* instantiate(std::string_view templatePath, GameObject* parent, std::string* error = nullptr);

// A copy of a live object, under `parent` or at the top level of the default scene.
// - Objects built from data are rebuilt from the data they were built from (with the same
//   overrides), then take the live name, active flag, layer, transform and rectangle of their
//   original. Component state changed in code since the load is not copied. References into
//   the copied object lead into the copy; others lead to the same objects as the original's.
// - Objects made in code are copied as a tree: names, activity, transforms and rectangles, and
//   the components whose type was registered with a copy function (the others are left out;
//   references held by copied components are copied as they are).
// - Children the original lost since it was built are left out; children added in code are
//   copied the second way.
GameObject* instantiate(const GameObject& original, GameObject* parent, std::string* error = nullptr);

// Loads a scene or template file (by file name) with the running engine's resources as a full
// build that is thrown away again: every check of a real load, nothing placed, no awake.
bool validateSceneFile(const std::string& file, std::string& error);

}  // namespace qe
