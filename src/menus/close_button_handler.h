/*
 * The scene's "closeObj" field names the object to hide; Awake binds the click, and only when
 * GData::isInitScene holds.
 */
#pragma once
// A plain close button: hides one object.
#include "framework/core/c_component.h"
#include "platform/core/handle.h"

class CloseButtonHandler : public CComponent {
 public:
  std::string_view typeName() const override { return "CloseButtonHandler"; }
  qe::Handle<qe::GameObject> closeObj;
  void OnClickClose();
  void Awake() override;
  void resolveReferences(const qe::FieldReader& a_oFields) override;
};
