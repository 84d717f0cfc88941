#pragma once
// The row of ten layer buttons on "LayerButtons": button i picks, shows or hides layer i. Made
// from a template under the child "InitPosObj" at set-up.
#include <array>
#include <string>
#include <string_view>

#include "framework/core/c_component.h"
#include "platform/core/handle.h"

class EditorTilesHandler;
class OzLayerButtonHandler;

class OzLayerButtons : public CComponent {
 public:
  std::string_view typeName() const override { return "OzLayerButtons"; }

  std::string buttonTemplate;  // from the scene: template path of one layer button
  qe::Handle<EditorTilesHandler> editorTilesHandler;
  std::array<qe::Handle<OzLayerButtonHandler>, 10> layerButtons;
  qe::Handle<qe::GameObject> initPos_rect;  // "InitPosObj"

  // Makes the ten buttons once; later calls only find the board again if it was missing.
  void SetupLayerButtons();
  bool IsSetup() const;
  // The button of a layer; null for -1 and before set-up.
  OzLayerButtonHandler* Button(int layerDepth) const;
  // The button's active look plus the layer's visibility.
  void ChangeActiveMode(int layerDepth, bool isActive);
  void ChangeEditMode(int newLayer, int oldLayer, bool isChangeBtnOnly);

  void Awake() override;
  void readFields(const qe::FieldReader& a_oFields) override;
  void resolveReferences(const qe::FieldReader& a_oFields) override;
};
