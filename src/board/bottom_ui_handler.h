#pragma once
// The bottom bar of the play scene; with a banner advertisement it moves up by the banner's
// height so the banner never covers the bar.
#include "platform/core/component.h"
#include "platform/core/handle.h"

class BottomUiHandler : public qe::Component {
 public:
  std::string_view typeName() const override { return "BottomUiHandler"; }

  bool isUseBanner = false;
  float bannerHeight = 0;
  qe::Handle<qe::GameObject> bottom_rect;

  void awake() override;
  void readFields(const qe::FieldReader& fields) override;
};
